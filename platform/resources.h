#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"
#include "platform/sound_clip.h"
#include "platform/sprite.h"
#include "platform/text_resources.h"

namespace platform {

class Log;
struct ObjectDescription;

// Loads and caches the game's resources from a data root:
//   sprites    <root>/sprites/<path>.png, with an optional sidecar <path>.json:
//              {"pixelsPerUnit": 100, "pivot": [0.5, 0.5], "filter": "bilinear"|"nearest"}
//   textures   the same files as plain pictures
//   sounds     <root>/sounds/<name>.wav (16-bit PCM)
//   templates  <root>/templates/<name>.json (see data/scenes/README.md)
//   scenes     <root>/scenes/<name>.json
//   texts      a TextResources (by default <root>/levels/<name>.txt)
// Names are relative paths without extension ("Numbers/Black/10"); a trailing ".png" or
// ".wav" is accepted. Anything missing or unreadable gives null (or an empty list) and one log
// line naming the path; names reaching outside the root ("..", absolute paths) are refused.
class ResourceLoader {
 public:
  ResourceLoader(std::string dataRoot, Log& log);
  ~ResourceLoader();

  const std::string& DataRoot() const { return dataRoot_; }

  std::shared_ptr<const Sprite> LoadSprite(std::string_view path);
  // Every sprite directly in the folder, in numeric-then-name order: names that are numbers
  // come first by value ("9" before "10"), then the rest by name.
  std::vector<std::shared_ptr<const Sprite>> LoadAllSprites(std::string_view folder);
  // The picture of a sprite file, shared with its sprite.
  std::shared_ptr<Picture> LoadTexture(std::string_view path);
  std::shared_ptr<const SoundClip> LoadSound(std::string_view name);

  // A text resource by name, through the text resources in use.
  std::optional<std::string> LoadText(std::string_view name);
  // Not owned; null restores the default folder reader.
  void SetTextResources(TextResources* texts);
  TextResources& Texts();

  // A parsed template, or null (with the reason in the log and in `error`).
  std::shared_ptr<const ObjectDescription> LoadTemplate(std::string_view name,
                                                        std::string* error = nullptr);
  bool TemplateExists(std::string_view name) const;

  // "<root>/scenes/<name>.json".
  std::string ScenePath(std::string_view name) const;

  // Forgets every cached resource (pictures still in use stay alive through their holders).
  void ClearCache();

 private:
  std::string dataRoot_;
  Log* log_;
  FileTextResources defaultTexts_;
  TextResources* texts_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<Picture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> sounds_;
  std::map<std::string, std::shared_ptr<const ObjectDescription>, std::less<>> templates_;
  // What LoadAllSprites found in a folder: every board opening asks for its number sprites,
  // and listing a folder costs a check of every file in it.
  std::map<std::string, std::vector<std::shared_ptr<const Sprite>>, std::less<>> spriteFolders_;
};

// The numeric-then-name order of sprite folders, on names without extension.
bool SpriteNameLess(std::string_view a, std::string_view b);

// True for relative paths that stay inside a folder (no "..", no leading '/', no '\\').
bool IsSafeResourcePath(std::string_view path);

}  // namespace platform
