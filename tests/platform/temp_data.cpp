/*
 * Gives a test its own folder under the system's temporary directory and fills it with the files
 * an engine reads. The constructor makes the folder, the writers add files below it, and the
 * destructor removes the whole tree. Scenes and templates go through Write, while sprites are
 * encoded as PNG.
 */
#include "temp_data.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/picture.h"
#include "platform/png_io.h"

namespace platform::testing {

TempData::TempData() {
  std::string pattern = (std::filesystem::temp_directory_path() / "platform_test_XXXXXX").string();
  // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and the
  // finished name is read back from it.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
}

TempData::~TempData() {
  // With an error code a failed removal is ignored; an exception leaving a destructor would end
  // the program.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void TempData::Write(std::string_view relative, std::string_view content) const {
  std::filesystem::path path = std::filesystem::path(root_) / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void TempData::WriteSprite(std::string_view name, int w, int h, Color32 fill) const {
  std::filesystem::path path =
      std::filesystem::path(root_) / "sprites" / (std::string(name) + ".png");
  std::filesystem::create_directories(path.parent_path());
  Picture picture(w, h);
  picture.Fill(fill);
  if (!WritePng(picture, path.string())) throw std::runtime_error("cannot write test sprite");
}

void TempData::WriteScene(std::string_view name, std::string_view json) const {
  Write("scenes/" + std::string(name) + ".json", json);
}

void TempData::WriteTemplate(std::string_view name, std::string_view json) const {
  Write("templates/" + std::string(name) + ".json", json);
}

}  // namespace platform::testing
