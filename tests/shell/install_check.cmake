# Installs the build into a fresh prefix, checks that the binary, data, desktop entry and icons
# are there, and starts the installed game headless on a scene that exists only in the installed
# data, which proves the binary reads the data beside itself.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/nonogram share/nonogram/scenes/MainMenu.json share/nonogram/fonts/DejaVuSans.ttf
          share/nonogram/levels/levels.txt share/applications/nonogram.desktop
          share/icons/hicolor/48x48/apps/nonogram.png share/icons/hicolor/256x256/apps/nonogram.png)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(COPY_FILE "${PREFIX}/share/nonogram/scenes/About.json"
     "${PREFIX}/share/nonogram/scenes/InstalledOnly.json")
file(WRITE "${PREFIX}/probe.txt" "expect-scene InstalledOnly\n")
execute_process(COMMAND "${PREFIX}/bin/nonogram" --headless --scene InstalledOnly
                        --prefs "${PREFIX}/prefs.sqlite3" --script "${PREFIX}/probe.txt"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not start from its own data (${rc}): ${err}")
endif()
