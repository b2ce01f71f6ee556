/*
 * Loads sprites, sounds, templates and texts by name from folders under one data root. Most
 * loaders follow the same path: normalise the name, look in the cache, check the name, read and
 * decode the file, then store the shared result under the normalised name. A folder of sprites is
 * built from single sprites, and each sprite from a texture plus an optional JSON sidecar, so one
 * request can fill several caches. Failures are logged and not cached under that name, so a later
 * call tries the file again. Texts go through a replaceable source instead and are not cached
 * here.
 */
#include "platform/resources.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/file_reader.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/png_io.h"
#include "platform/scene_description.h"

namespace platform {

namespace {

std::string_view StripSuffix(std::string_view s, std::string_view suffix) {
  if (s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix) {
    s.remove_suffix(suffix.size());
  }
  return s;
}

std::string_view TrimSlashes(std::string_view s) {
  while (!s.empty() && s.back() == '/') s.remove_suffix(1);
  return s;
}

bool IsNumber(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The values for a sprite without a sidecar. The log messages in ReadSpriteMeta spell these
// defaults out, so change both together.
struct SpriteMeta {
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};
  FilterMode filter = FilterMode::Bilinear;
};

// A bad sidecar keeps the defaults for whatever it gets wrong, and says so.
SpriteMeta ReadSpriteMeta(const FileReader& files, const std::string& path, Log& log) {
  SpriteMeta meta;
  // Most sprites have no sidecar.
  if (files.KindOf(path) == FileReader::Kind::Missing) return meta;
  std::string error;
  std::optional<std::string> text = files.Read(path, &error);
  if (!text) {
    log.Write("sprite metadata: " + error + "; using defaults");
    return meta;
  }
  DropByteOrderMark(*text);
  nlohmann::json j;
  if (!ParseJsonText(*text, path, j, error)) {
    log.Write(error + "; using defaults");
    return meta;
  }
  if (!j.is_object()) {
    log.Write("sprite metadata " + path + " is not a JSON object; using defaults");
    return meta;
  }
  // Each field is checked on its own, so a bad one does not discard the others. A value of 0 or
  // below is refused here and leaves 100 in place.
  if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
    if (IsFloatValue(*it) && it->get<float>() > 0.0f) {
      meta.pixelsPerUnit = it->get<float>();
    } else {
      log.Write("sprite metadata " + path + ": bad \"pixelsPerUnit\"; using 100");
    }
  }
  if (auto it = j.find("pivot"); it != j.end()) {
    if (it->is_array() && it->size() == 2 && IsFloatValue((*it)[0]) && IsFloatValue((*it)[1])) {
      meta.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    } else {
      log.Write("sprite metadata " + path + ": bad \"pivot\"; using the centre");
    }
  }
  if (auto it = j.find("filter"); it != j.end()) {
    // Comparing a JSON value of another type with a string is simply false, so a number or null
    // ends in the last branch and is logged.
    if (*it == "nearest") {
      meta.filter = FilterMode::Nearest;
    } else if (*it == "bilinear") {
      meta.filter = FilterMode::Bilinear;
    } else {
      log.Write("sprite metadata " + path + ": bad \"filter\"; using bilinear");
    }
  }
  return meta;
}

}  // namespace

// Orders sprite names so that numbered frames play in sequence: all-digit names come first, by
// value, then the rest by character. "2" sorts before "10", and "10" before "idle". Digits are
// compared as text, so a number of any length works without overflow.
bool SpriteNameLess(std::string_view a, std::string_view b) {
  bool an = IsNumber(a);
  bool bn = IsNumber(b);
  if (an != bn) return an;
  if (an) {
    auto strip = [](std::string_view s) {
      while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
      return s;
    };
    std::string_view sa = strip(a);
    std::string_view sb = strip(b);
    // Without leading zeros the longer number is the larger one; at equal length character order
    // matches numeric order.
    if (sa.size() != sb.size()) return sa.size() < sb.size();
    if (sa != sb) return sa < sb;
  }
  // Also settles equal numbers written differently: "07" sorts before "7". Without it the two
  // would tie and their order after sorting would be unspecified.
  return a < b;
}

// Accepts only relative names with forward slashes and no ".." part, because callers append the
// name to a data folder. Only a whole part counts: "a/../b" is refused, "a..b" is accepted. An
// empty name is refused too.
bool IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // A trailing slash puts start at exactly size(), where substr still gives an empty part; one
  // further and it would throw.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    std::string_view part =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

// defaultTexts_ is built from dataRoot_, so dataRoot_ must be declared before it. The log is kept
// by pointer and has to outlive the loader.
ResourceLoader::ResourceLoader(std::string dataRoot, Log& log)
    : dataRoot_(std::move(dataRoot)),
      log_(&log),
      defaultTexts_(dataRoot_ + "/levels"),
      texts_(&defaultTexts_) {}

ResourceLoader::~ResourceLoader() = default;

std::shared_ptr<Picture> ResourceLoader::LoadTexture(std::string_view path) {
  // "ui/icon.png" and "ui/icon" both become "ui/icon" and so share one cache entry.
  std::string_view name = TrimSlashes(StripSuffix(path, ".png"));
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  if (!IsSafeResourcePath(name)) {
    log_->Write("refused sprite path \"" + std::string(path) + "\"");
    return nullptr;
  }
  std::string file = dataRoot_ + "/sprites/" + std::string(name) + ".png";
  std::string error;
  std::unique_ptr<Picture> picture = ReadPng(file, &error);
  if (!picture) {
    log_->Write("sprite not found or not readable: " + file + " (" + error + ")");
    return nullptr;
  }
  SpriteMeta meta =
      ReadSpriteMeta(Files(), dataRoot_ + "/sprites/" + std::string(name) + ".json", *log_);
  // Only the filter belongs to the picture; LoadSprite reads the pivot and the scale from the same
  // sidecar.
  picture->SetFilter(meta.filter);
  std::shared_ptr<Picture> shared = std::move(picture);
  textures_.emplace(std::string(name), shared);
  return shared;
}

std::shared_ptr<const Sprite> ResourceLoader::LoadSprite(std::string_view path) {
  std::string_view name = TrimSlashes(StripSuffix(path, ".png"));
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  std::shared_ptr<Picture> picture = LoadTexture(name);
  // LoadTexture has already logged the reason.
  if (!picture) return nullptr;
  SpriteMeta meta =
      ReadSpriteMeta(Files(), dataRoot_ + "/sprites/" + std::string(name) + ".json", *log_);
  auto sprite = MakeSprite(picture, meta.pivot, meta.pixelsPerUnit, std::string(name));
  sprites_.emplace(std::string(name), sprite);
  return sprite;
}

std::vector<std::shared_ptr<const Sprite>> ResourceLoader::LoadAllSprites(std::string_view folder) {
  std::vector<std::shared_ptr<const Sprite>> result;
  std::string_view name = TrimSlashes(folder);
  // An empty name means the sprites folder itself, so it has to bypass the path check, which
  // refuses empty names.
  if (!name.empty() && !IsSafeResourcePath(name)) {
    log_->Write("refused sprite folder \"" + std::string(folder) + "\"");
    return result;
  }
  if (auto it = spriteFolders_.find(name); it != spriteFolders_.end()) return it->second;
  std::string dir = dataRoot_ + "/sprites" + (name.empty() ? "" : "/" + std::string(name));
  std::vector<std::string> stems;
  for (const std::string& file : Files().FilesIn(dir)) {
    // The length test skips a file called just ".png", which would leave an empty stem.
    if (file.size() > 4 && file.ends_with(".png")) stems.push_back(file.substr(0, file.size() - 4));
  }
  if (stems.empty()) {
    log_->Write("sprite folder not found, not readable or empty: " + dir);
    return result;
  }
  std::sort(stems.begin(), stems.end(),
            [](const std::string& a, const std::string& b) { return SpriteNameLess(a, b); });
  for (const auto& stem : stems) {
    auto sprite = LoadSprite(name.empty() ? stem : std::string(name) + "/" + stem);
    // A sprite that fails to load is left out and the rest keep their order, so the list may be
    // shorter than the folder. That shorter list is cached until ClearCache().
    if (sprite) result.push_back(std::move(sprite));
  }
  spriteFolders_.emplace(std::string(name), result);
  return result;
}

std::shared_ptr<const SoundClip> ResourceLoader::LoadSound(std::string_view nameIn) {
  std::string_view name = StripSuffix(nameIn, ".wav");
  if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
  if (!IsSafeResourcePath(name)) {
    log_->Write("refused sound name \"" + std::string(nameIn) + "\"");
    return nullptr;
  }
  std::string file = dataRoot_ + "/sounds/" + std::string(name) + ".wav";
  std::string error;
  std::unique_ptr<SoundClip> clip = ReadWav(file, &error);
  if (!clip) {
    log_->Write("sound not found or not readable: " + error);
    return nullptr;
  }
  // The name is set while the clip is still mutable; from the next line on it is shared as const.
  clip->name = std::string(name);
  std::shared_ptr<const SoundClip> shared = std::move(clip);
  sounds_.emplace(std::string(name), shared);
  return shared;
}

std::optional<std::string> ResourceLoader::LoadText(std::string_view name) {
  auto text = texts_->LoadText(name);
  if (!text) log_->Write("text resource not found or not readable: \"" + std::string(name) + "\"");
  return text;
}

void ResourceLoader::SetTextResources(TextResources* texts) {
  // Null goes back to the default source. A source passed in is not owned, so it must stay alive
  // while it is set.
  texts_ = texts ? texts : &defaultTexts_;
}

TextResources& ResourceLoader::Texts() {
  return *texts_;
}

std::shared_ptr<const ObjectDescription> ResourceLoader::LoadTemplate(std::string_view name,
                                                                      std::string* error) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  // Every failure leaves through here, so the log and the caller get the same message. On success
  // the caller's string is not touched.
  auto fail = [&](const std::string& message) -> std::shared_ptr<const ObjectDescription> {
    log_->Write(message);
    if (error) *error = message;
    return nullptr;
  };
  if (!IsSafeResourcePath(name)) return fail("refused template name \"" + std::string(name) + "\"");
  std::string file = dataRoot_ + "/templates/" + std::string(name) + ".json";
  std::string why;
  const std::optional<std::string> text = ReadTextFile(file, &why);
  if (!text) return fail("template not found or not readable: " + why);
  TemplateParseResult parsed = ParseTemplate(*text, file);
  if (!parsed.object) return fail(parsed.error);
  auto shared = std::make_shared<const ObjectDescription>(std::move(*parsed.object));
  templates_.emplace(std::string(name), shared);
  return shared;
}

// Tells whether a template is cached or its file is present, without parsing or logging.
// LoadTemplate can still fail after a true result if the file is malformed.
bool ResourceLoader::TemplateExists(std::string_view name) const {
  if (templates_.find(name) != templates_.end()) return true;
  if (!IsSafeResourcePath(name)) return false;
  return Files().IsFile(dataRoot_ + "/templates/" + std::string(name) + ".json");
}

std::string ResourceLoader::ScenePath(std::string_view name) const {
  return dataRoot_ + "/scenes/" + std::string(name) + ".json";
}

// Objects already handed out live on with their holders, while the next load reads the files again
// and makes new ones. The folder lists hold sprites too, so leaving them would keep returning the
// old ones.
void ResourceLoader::ClearCache() {
  sprites_.clear();
  textures_.clear();
  sounds_.clear();
  templates_.clear();
  spriteFolders_.clear();
}

}  // namespace platform
