#include "platform/text_resources.h"

#include <fstream>
#include <iterator>

namespace platform {

std::optional<std::string> FileTextResources::LoadText(std::string_view name) const {
  // Resource names are plain names, never paths: keep a name from reaching outside the folder.
  if (name.empty() || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  std::string path = directory_ + "/" + std::string(name) + ".txt";
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return text;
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
