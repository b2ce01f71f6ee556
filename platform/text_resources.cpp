#include "platform/text_resources.h"

#include "platform/file_reader.h"

namespace platform {

std::optional<std::string> FileTextResources::LoadText(std::string_view name) const {
  // Resource names are plain names, never paths: keep a name from reaching outside the folder.
  if (name.empty() || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string path = directory_ + "/" + std::string(name) + ".txt";
  return keepByteOrderMark_ ? Files().Read(path) : ReadTextFile(path);
}

void MemoryTextResources::Remove(std::string_view name) {
  auto it = texts_.find(name);
  if (it != texts_.end()) texts_.erase(it);
}

std::optional<std::string> MemoryTextResources::LoadText(std::string_view name) const {
  auto it = texts_.find(name);
  if (it == texts_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
