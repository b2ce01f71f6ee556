# Header-only libraries of the build machine for the browser build. Emscripten must never see
# /usr/include as a whole (glibc's headers would shadow its own), so each library is reached
# through a folder that holds only a link to it.
set(browser_include "${CMAKE_BINARY_DIR}/browser-include")
file(MAKE_DIRECTORY "${browser_include}")
foreach(lib nlohmann stb)
  if(NOT EXISTS "/usr/include/${lib}")
    message(FATAL_ERROR "/usr/include/${lib} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${lib}" "${browser_include}/${lib}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${browser_include}")
add_library(browser_stb INTERFACE)
target_include_directories(browser_stb SYSTEM INTERFACE "${browser_include}")

# Link options of the game's browser executable: WebGL 2 (1 as a fallback), a growing heap,
# the data package preloaded at /data (with download progress), the functions page.js calls.
set(NONOGRAM_WEB_DATA "" CACHE PATH "Folder packaged as /data for the browser build")
function(nonogram_web_link_options target)
  if(NONOGRAM_WEB_DATA STREQUAL "")
    message(FATAL_ERROR "set NONOGRAM_WEB_DATA (scripts/web.sh does)")
  endif()
  set_target_properties(${target} PROPERTIES OUTPUT_NAME nonogram SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -lGL
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -sEXIT_RUNTIME=0
    -sEXPORTED_FUNCTIONS=_main,_nonogram_script,_nonogram_back,_nonogram_suspend,_nonogram_resume,_nonogram_frame_millis
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,allocateUTF8
    --preload-file "${NONOGRAM_WEB_DATA}@/data")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${NONOGRAM_WEB_DATA}/.stamp")
endfunction()

# What Emscripten's libc++ lacks of C++20 (see the header).
target_compile_options(nonogram_warnings INTERFACE
  "SHELL:-include ${CMAKE_SOURCE_DIR}/platform/web/libcxx_gaps.h")
