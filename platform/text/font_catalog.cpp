// What both font libraries share (FreeType on the desktop, baked glyphs in the browser): the
// folder scan and the names. Each library says which files are its fonts.
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/text/font_library.h"

namespace platform::text {

int FontLibrary::AddFontDirectory(const std::string& directory, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsFontFile(it->path()) && it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::string problems;
  if (ec) problems = "cannot read font folder " + directory + ": " + ec.message() + "\n";
  // Sorted, so the default font does not depend on the order the file system lists them.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const fs::path& file : files) {
    std::string message;
    if (AddFont(file.stem().string(), file.string(), &message)) {
      ++added;
    } else {
      problems += message + "\n";
    }
  }
  if (error != nullptr) *error += problems;
  return added;
}

bool FontLibrary::HasFont(std::string_view name) const {
  return faces_.find(name) != faces_.end();
}

bool FontLibrary::SetDefaultFont(std::string_view name) {
  if (!HasFont(name)) return false;
  defaultFont_ = std::string(name);
  return true;
}

}  // namespace platform::text
