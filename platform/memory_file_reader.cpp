/*
 * Answers reads and folder queries from one sorted map of full paths. Folders are not stored: they
 * exist only as prefixes of file paths, found by searching from the path plus "/".
 */
#include "platform/memory_file_reader.h"

namespace platform {

std::optional<std::string> MemoryFileReader::Read(const std::string& path,
                                                  std::string* error) const {
  const auto it = files_.find(path);
  if (it != files_.end()) return it->second;
  if (error)
    *error = path + (KindOf(path) == Kind::NotAFile ? " is a folder, not a file" : " not found");
  return std::nullopt;
}

FileReader::Kind MemoryFileReader::KindOf(const std::string& path) const {
  if (files_.find(path) != files_.end()) return Kind::File;
  // A path that some file lies under is a folder.
  const auto after = files_.lower_bound(path + "/");
  if (after != files_.end() && after->first.starts_with(path + "/")) return Kind::NotAFile;
  return Kind::Missing;
}

std::vector<std::string> MemoryFileReader::FilesIn(const std::string& folder) const {
  std::vector<std::string> names;
  const std::string prefix = folder + "/";
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix);
       ++it) {
    const std::string rest = it->first.substr(prefix.size());
    // With "a/b" and "a/c/d" stored, listing "a" yields "b"; the rest "c/d" still has a slash, so
    // it lies in a subfolder and is skipped.
    if (!rest.empty() && rest.find('/') == std::string::npos) names.push_back(rest);
  }
  return names;
}

}  // namespace platform
