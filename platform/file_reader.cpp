/*
 * Reads whole files through POSIX calls; a failed read gives an empty optional and a message that
 * starts with the path. Files() picks the reader, and ReadTextFile goes through it, then strips a
 * leading byte-order mark. The folder listing uses the same file test as a check of a single path,
 * so both agree on what counts as a file.
 */
#include "platform/file_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/services.h"

namespace platform {

namespace {

// Fills `error` only when the caller passed one. The nullopt it returns stays distinct from the
// empty string that an empty file gives.
std::optional<std::string> Refuse(std::string* error, const std::string& path,
                                  const std::string& why) {
  if (error) *error = path + " " + why;
  return std::nullopt;
}

// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice, and by then the number may belong to another
  // open file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> DiskFileReader::Read(const std::string& path, std::string* error) const {
  // Non-blocking, so that a pipe in a file's place is refused instead of waited on.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) {
    // Saved at once, since building the message strings may change errno.
    const int why = errno;
    return Refuse(error, path,
                  why == ENOENT || why == ENOTDIR
                      ? std::string("not found")
                      : "cannot be opened: " + std::string(std::strerror(why)));
  }
  struct stat status {};
  // Asks the open descriptor, not the path, so type and size belong to the file being read even if
  // the path is replaced meanwhile.
  if (::fstat(file.Get(), &status) != 0) {
    return Refuse(error, path, "cannot be read: " + std::string(std::strerror(errno)));
  }
  if (S_ISDIR(status.st_mode)) return Refuse(error, path, "is a folder, not a file");
  if (!S_ISREG(status.st_mode)) return Refuse(error, path, "is not a regular file");
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size > kMaxFileBytes) return Refuse(error, path, "is larger than 512 MB");
  std::string bytes;
  bytes.resize(size);
  std::size_t filled = 0;
  // A read may return fewer bytes than asked, so only 0 means the end. A 10-byte file fills its
  // buffer, grows it to 4106, reads 0 and is cut back to 10.
  while (true) {
    if (filled == bytes.size()) {
      // The file may have grown since fstat; read on until the end.
      if (bytes.size() >= kMaxFileBytes) return Refuse(error, path, "is larger than 512 MB");
      bytes.resize(bytes.size() + 4096);
    }
    const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Refuse(error, path, "cannot be read: " + std::string(std::strerror(errno)));
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

// stat follows symbolic links, so a link to a regular file is a File. A path that fails for
// another reason, such as denied access, is NotAFile, not Missing.
FileReader::Kind DiskFileReader::KindOf(const std::string& path) const {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0)
    return errno == ENOENT || errno == ENOTDIR ? Kind::Missing : Kind::NotAFile;
  return S_ISREG(status.st_mode) ? Kind::File : Kind::NotAFile;
}

std::vector<std::string> DiskFileReader::FilesIn(const std::string& folder) const {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (IsFile(folder + "/" + name)) names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

// The services are asked on every call, so a reader installed later takes over from the next call.
const FileReader& Files() {
  static const DiskFileReader disk;
  const FileReader* installed = GetServices().files;
  return installed != nullptr ? *installed : disk;
}

bool StartsWithByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark);
}

bool DropByteOrderMark(std::string& text) {
  if (!StartsWithByteOrderMark(text)) return false;
  text.erase(0, kByteOrderMark.size());
  return true;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string* error) {
  std::optional<std::string> text = Files().Read(path, error);
  if (text) DropByteOrderMark(*text);
  return text;
}

}  // namespace platform
