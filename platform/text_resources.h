#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Text resources by name (the level packs "levels", "levelpack1" ...).
class TextResources {
 public:
  virtual ~TextResources() = default;
  // nullopt when the resource is missing or cannot be read.
  virtual std::optional<std::string> LoadText(std::string_view name) const = 0;
};

// Reads `<directory>/<name>.txt` through Files(), without a leading byte-order mark unless
// asked to keep it (for a checker that reports one).
class FileTextResources : public TextResources {
 public:
  explicit FileTextResources(std::string directory, bool keepByteOrderMark = false)
      : directory_(std::move(directory)), keepByteOrderMark_(keepByteOrderMark) {}
  std::optional<std::string> LoadText(std::string_view name) const override;
  const std::string& Directory() const { return directory_; }

 private:
  std::string directory_;
  bool keepByteOrderMark_;
};

// Texts held in memory; for tests and tools.
class MemoryTextResources : public TextResources {
 public:
  void Set(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }
  void Remove(std::string_view name);
  std::optional<std::string> LoadText(std::string_view name) const override;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace platform
