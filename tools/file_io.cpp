/*
 * Reads whole files through the platform layer and replaces files by way of a temporary. A
 * replacement is prepared completely, with permissions, contents and flush, before the rename
 * makes it visible, and each failure up to that point removes the temporary.
 */
#include "tools/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/file_reader.h"

namespace levels_tool {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return platform::Files().Read(path.string());
}

namespace {

// Reads errno, so it must run before any other call that could change it.
std::string Describe(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// A single write may accept only part of the data, so the loop goes on with the rest, and it
// retries when a signal interrupts.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  // The temporary shares the target's folder because rename cannot cross file systems. For
  // "out/a.txt" the pattern is "out/.a.txt.XXXXXX".
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  // mkstemp writes the chosen name back into its argument, so it needs a writable, null-terminated
  // buffer.
  std::vector<char> temp_name(pattern.begin(), pattern.end());
  temp_name.push_back('\0');

  int fd = ::mkstemp(temp_name.data());
  if (fd < 0) {
    error = Describe("cannot create a temporary file next to", path);
    return false;
  }
  auto fail = [&](const std::string& what) {
    error = Describe(what, path);
    ::close(fd);
    ::unlink(temp_name.data());
    return false;
  };

  struct stat old_status {};
  // mkstemp creates a file only its owner can access, so the mode is set explicitly, with 0644 for
  // a new target.
  mode_t mode = 0644;
  if (::stat(path.c_str(), &old_status) == 0) mode = old_status.st_mode & 07777;
  if (::fchmod(fd, mode) != 0) return fail("cannot set permissions for");
  if (!WriteAll(fd, bytes)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush");
  // Does not go through fail, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    error = Describe("cannot close the temporary file for", path);
    ::unlink(temp_name.data());
    return false;
  }
  if (::rename(temp_name.data(), path.c_str()) != 0) {
    error = Describe("cannot replace", path);
    ::unlink(temp_name.data());
    return false;
  }
  // The rename itself only survives a crash once the folder entry is on disk.
  int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The target is already replaced here, so trouble with the folder is not reported as a failure.
  if (folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
  return true;
}

}  // namespace levels_tool
