#pragma once

// Every file the game and its tools read comes through one FileReader: the desktop reads the
// disk, a browser build can answer from its packaged files. Only regular files are read: a
// folder, a device or a pipe where a file is expected is refused with a reason, exactly like
// a missing file, so every caller already has its fallback for it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileReader {
 public:
  virtual ~FileReader() = default;
  // The whole file, or nullopt with `*error` naming the path and the reason: "<path> not
  // found", "<path> is a folder, not a file", ...
  virtual std::optional<std::string> Read(const std::string& path,
                                          std::string* error = nullptr) const = 0;
  enum class Kind { Missing, File, NotAFile };
  // What is at `path`: nothing, a regular file Read() would take, or something else.
  virtual Kind KindOf(const std::string& path) const = 0;
  bool IsFile(const std::string& path) const { return KindOf(path) == Kind::File; }
  // The names of the regular files directly in `folder`, in no particular order; empty when
  // the folder is missing or cannot be listed.
  virtual std::vector<std::string> FilesIn(const std::string& folder) const = 0;
};

// Reads the local file system.
class DiskFileReader final : public FileReader {
 public:
  // Larger files are refused instead of read into memory.
  static constexpr std::size_t kMaxFileBytes = std::size_t{512} * 1024 * 1024;

  std::optional<std::string> Read(const std::string& path,
                                  std::string* error = nullptr) const override;
  Kind KindOf(const std::string& path) const override;
  std::vector<std::string> FilesIn(const std::string& folder) const override;
};

// The reader in use: GetServices().files when a backend set one, else the disk.
const FileReader& Files();

// Text files (scenes, templates, level packs, scripts) may start with a UTF-8 byte-order mark
// written by some editors; it is not part of the text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
bool StartsWithByteOrderMark(std::string_view text);
// Drops a leading byte-order mark in place; true when there was one.
bool DropByteOrderMark(std::string& text);

// A text file through Files(), without a leading byte-order mark.
std::optional<std::string> ReadTextFile(const std::string& path, std::string* error = nullptr);

}  // namespace platform
