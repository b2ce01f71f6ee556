#pragma once

#include <map>
#include <string>

#include "platform/file_reader.h"

namespace platform {

// Files held in memory under their full paths: for tests, fuzzing and packaged builds whose
// files are not on a disk. Paths are compared as written (no "." or ".." folding).
class MemoryFileReader final : public FileReader {
 public:
  void Set(std::string path, std::string bytes) { files_[std::move(path)] = std::move(bytes); }
  void Clear() { files_.clear(); }

  std::optional<std::string> Read(const std::string& path,
                                  std::string* error = nullptr) const override;
  Kind KindOf(const std::string& path) const override;
  std::vector<std::string> FilesIn(const std::string& folder) const override;

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace platform
