/*
 * Turns the JSON text of scene and template files into plain description structs, without building
 * any game object. ParseScene and ParseTemplate parse the text, then pass each object entry to
 * ParseObject, which fills an ObjectDescription section by section and recurses into children. The
 * field readers share one convention: a missing key succeeds and leaves the caller's value alone,
 * while a wrong type records an error and returns false. Callers stop at the first false, so a
 * result carries either a complete description or one message. Template names and behaviour types
 * are stored as text and not looked up.
 */
#include "platform/scene_description.h"

#include "platform/json_text.h"

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <set>

namespace platform {

namespace {

using nlohmann::json;

// Far beyond any real layout; keeps a hostile file from exhausting the stack.
constexpr int kMaxObjectDepth = 64;

// Parsing stops at the first problem; the message says where.
struct Parser {
  // A view, not a copy: the text behind it must outlive the parser.
  std::string_view label;
  std::string error;

  // Returns false in both cases, so a check can end with "return Fail(...)". A message already
  // stored is kept. With an empty `where` the middle part drops out, as in "a.json: a scene file
  // must be a JSON object".
  bool Fail(const std::string& where, const std::string& what) {
    if (error.empty()) {
      error = std::string(label) + ": " + (where.empty() ? std::string() : where + ": ") + what;
    }
    return false;
  }

  static std::string Where(const std::string& path) {
    return path.empty() ? std::string() : "object \"" + path + "\"";
  }

  // A missing key is a success that leaves `out` untouched, which is how the initialisers in the
  // description structs become the defaults of the format. An explicit null is not a missing key
  // and fails the number check.
  bool Number(const json& j, const char* key, float& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!IsFloatValue(*it)) return Fail(where, std::string("\"") + key + "\" must be a number");
    out = it->get<float>();
    return true;
  }
  bool Integer(const json& j, const char* key, int& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    // A value written as 3.0 is stored as floating point and refused, although it is whole.
    // Reading 64 bits first lets 2147483648 be compared with INT_MAX before the cast narrows it.
    if (!it->is_number_integer() || it->get<std::int64_t>() < INT_MIN ||
        it->get<std::int64_t>() > INT_MAX) {
      return Fail(where, std::string("\"") + key + "\" must be an integer");
    }
    out = static_cast<int>(it->get<std::int64_t>());
    return true;
  }
  bool Boolean(const json& j, const char* key, bool& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_boolean()) return Fail(where, std::string("\"") + key + "\" must be true or false");
    out = it->get<bool>();
    return true;
  }
  bool String(const json& j, const char* key, std::string& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_string()) return Fail(where, std::string("\"") + key + "\" must be a string");
    out = it->get<std::string>();
    return true;
  }
  bool ColorField(const json& j, const char* key, Color& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    auto c = ParseColor(*it);
    if (!c) {
      return Fail(
          where, std::string("\"") + key + "\" must be [r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\"");
    }
    out = *c;
    return true;
  }
  bool Vector2(const json& j, const char* key, Vec2& out, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    // The size test has to come before the element reads, because indexing a const JSON array past
    // its end is undefined.
    if (!it->is_array() || it->size() != 2 || !IsFloatValue((*it)[0]) || !IsFloatValue((*it)[1])) {
      return Fail(where, std::string("\"") + key + "\" must be an array of 2 numbers");
    }
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
  }
  // [x, y] (z = `defaultZ`), [x, y, z], or for scales a single number.
  bool Vector3(const json& j, const char* key, std::optional<Vec3>& out, const std::string& where,
               float defaultZ, bool allowUniform) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    // The single number fills z as well: 2 becomes {2, 2, 2}, while [2, 2] takes its z from
    // `defaultZ`.
    if (allowUniform && IsFloatValue(*it)) {
      float s = it->get<float>();
      out = Vec3{s, s, s};
      return true;
    }
    bool ok = it->is_array() && (it->size() == 2 || it->size() == 3);
    if (ok) {
      for (const auto& e : *it) ok = ok && IsFloatValue(e);
    }
    if (!ok) return Fail(where, std::string("\"") + key + "\" must be an array of 2 or 3 numbers");
    // Elements 0 and 1 are known to exist and to be numbers here. An object position [1, 2]
    // becomes {1, 2, 0}; the camera passes -10 as `defaultZ`, so there the same array becomes {1,
    // 2, -10}.
    Vec3 v{(*it)[0].get<float>(), (*it)[1].get<float>(), defaultZ};
    if (it->size() == 3) v.z = (*it)[2].get<float>();
    out = v;
    return true;
  }

  // Refusing unknown keys turns a misspelt optional key into an error; otherwise the readers would
  // treat it as missing and quietly use the default. A key added to the format must be listed here
  // as well as read.
  bool KnownKeys(const json& j, std::initializer_list<const char*> keys, const std::string& where,
                 const char* what) {
    for (const auto& [key, value] : j.items()) {
      if (!key.empty() && key[0] == '_') continue;  // "_comment" and friends
      bool known = false;
      for (const char* k : keys) known = known || key == k;
      if (!known) return Fail(where, std::string("unknown key \"") + key + "\" in " + what);
    }
    return true;
  }

  // `out` is cleared before the lookup because ParseObject reuses one pointer for all its
  // sections. Without that, an absent section would be read from the JSON of the one before it.
  bool Object(const json& j, const char* key, const std::string& where, const json*& out) {
    auto it = j.find(key);
    out = nullptr;
    if (it == j.end()) return true;
    if (!it->is_object()) return Fail(where, std::string("\"") + key + "\" must be an object");
    out = &*it;
    return true;
  }

  // Fills `d` from one entry. On failure `d` may be half filled, and the callers drop it. `index`
  // is used only to name the entry in messages until its own name has been read.
  bool ParseObject(const json& j, const std::string& parentPath, int index, ObjectDescription& d,
                   int depth = 0) {
    // Appended rather than concatenated: GCC 12 reports a false -Wrestrict on "#" + string.
    std::string fallbackName(1, '#');
    fallbackName += std::to_string(index);
    // Indexes count from 0, so a bad third child of "Canvas" is reported as object "Canvas/#2"
    // until its name is known.
    std::string where = Where(parentPath.empty() ? fallbackName : parentPath + "/" + fallbackName);
    // The top entry has depth 0, so 64 levels of children below it are accepted and the 65th is
    // refused. The message names the parent, and the test runs before anything in the entry is
    // read.
    if (depth > kMaxObjectDepth) return Fail(Where(parentPath), "children nested too deep");
    if (!j.is_object()) return Fail(where, "an object entry must be a JSON object");
    if (!String(j, "name", d.name, where) || !String(j, "template", d.templateName, where)) {
      return false;
    }
    // Either key is enough, and an empty string counts as missing. An entry with only a template
    // keeps an empty `d.name`; the template name stands in for it in the path below.
    if (d.name.empty() && d.templateName.empty()) return Fail(where, "needs a \"name\"");
    std::string path =
        (parentPath.empty() ? "" : parentPath + "/") + (d.name.empty() ? d.templateName : d.name);
    where = Where(path);
    if (!KnownKeys(
            j,
            {"name", "template", "tag", "active", "position", "scale", "static", "sprite", "text",
             "mesh", "collider", "canvas", "button", "outline", "sounds", "behaviours", "children"},
            where, "an object")) {
      return false;
    }
    // The reader succeeds on a missing key too, so presence is tested first. That keeps "not
    // given" (no value) apart from a value that was given, which matters for an instance
    // overriding its template.
    if (j.contains("tag")) {
      std::string tag;
      if (!String(j, "tag", tag, where)) return false;
      d.tag = tag;
    }
    if (j.contains("active")) {
      bool active = true;
      if (!Boolean(j, "active", active, where)) return false;
      d.active = active;
    }
    // A two-element position gets z 0 and a two-element scale gets z 1; only the scale may be a
    // single number. "static" is a plain bool, so leaving it out is the same as writing false.
    if (!Vector3(j, "position", d.position, where, 0.0f, false) ||
        !Vector3(j, "scale", d.scale, where, 1.0f, true) ||
        !Boolean(j, "static", d.isStatic, where)) {
      return false;
    }

    const json* part = nullptr;
    if (!Object(j, "sprite", where, part)) return false;
    if (part) {
      // Each section is read into a local that starts with the struct's defaults and is stored
      // only after its checks pass. An empty section such as "sprite": {} therefore still yields a
      // sprite, white, visible and with order 0.
      SpriteDescription s;
      if (!KnownKeys(*part, {"path", "color", "order", "visible"}, where, "\"sprite\"") ||
          !String(*part, "path", s.path, where) || !ColorField(*part, "color", s.color, where) ||
          !Integer(*part, "order", s.order, where) ||
          !Boolean(*part, "visible", s.visible, where)) {
        return false;
      }
      d.sprite = s;
    }
    if (!Object(j, "text", where, part)) return false;
    if (part) {
      TextDescription t;
      // Starting from "center" sends a missing key through the same comparison chain as a written
      // one.
      std::string align = "center";
      if (!KnownKeys(*part, {"text", "font", "size", "color", "order", "visible", "align"}, where,
                     "\"text\"") ||
          !String(*part, "text", t.text, where) || !String(*part, "font", t.font, where) ||
          !Number(*part, "size", t.size, where) || !ColorField(*part, "color", t.color, where) ||
          !Integer(*part, "order", t.order, where) ||
          !Boolean(*part, "visible", t.visible, where) || !String(*part, "align", align, where)) {
        return false;
      }
      if (align == "left") {
        t.alignment = TextAlignment::Left;
      } else if (align == "center" || align == "centre") {
        t.alignment = TextAlignment::Center;
      } else if (align == "right") {
        t.alignment = TextAlignment::Right;
      } else {
        return Fail(where, "\"align\" must be \"left\", \"center\" or \"right\"");
      }
      d.text = t;
    }
    if (!Object(j, "mesh", where, part)) return false;
    if (part) {
      MeshDescription m;
      if (!KnownKeys(*part, {"texture", "color", "size", "pivot", "uv", "order", "visible"}, where,
                     "\"mesh\"") ||
          !String(*part, "texture", m.texture, where) ||
          !ColorField(*part, "color", m.color, where) || !Vector2(*part, "size", m.size, where) ||
          !Vector2(*part, "pivot", m.pivot, where) || !Integer(*part, "order", m.order, where) ||
          !Boolean(*part, "visible", m.visible, where)) {
        return false;
      }
      // Read by hand because it needs exactly four numbers. Without the key the default of {0, 0,
      // 1, 1} stays; the values are not limited to 0..1.
      auto uv = part->find("uv");
      if (uv != part->end()) {
        bool ok = uv->is_array() && uv->size() == 4;
        if (ok) {
          for (const auto& e : *uv) ok = ok && IsFloatValue(e);
        }
        if (!ok) return Fail(where, "\"uv\" must be [x, y, width, height]");
        m.uv = {(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(),
                (*uv)[3].get<float>()};
      }
      d.mesh = m;
    }
    if (!Object(j, "collider", where, part)) return false;
    if (part) {
      ColliderDescription c;
      if (!KnownKeys(*part, {"size", "offset", "enabled", "order"}, where, "\"collider\"") ||
          !Vector2(*part, "size", c.size, where) || !Vector2(*part, "offset", c.offset, where) ||
          !Boolean(*part, "enabled", c.enabled, where)) {
        return false;
      }
      // Unlike the sprite's order, this one is optional: without the key it holds no value, which
      // differs from an explicit 0.
      if (part->contains("order")) {
        int order = 0;
        if (!Integer(*part, "order", order, where)) return false;
        c.order = order;
      }
      d.collider = c;
    }
    if (!Object(j, "canvas", where, part)) return false;
    if (part) {
      CanvasDescription c;
      if (!KnownKeys(*part, {"referenceHeight"}, where, "\"canvas\"") ||
          !Number(*part, "referenceHeight", c.referenceHeight, where)) {
        return false;
      }
      // SceneObject::WorldScale divides by a canvas's reference height, so zero must not get
      // through. This runs after the reader, so a missing key is tested with its default of 100
      // and passes.
      if (c.referenceHeight <= 0.0f) return Fail(where, "\"referenceHeight\" must be positive");
      d.canvas = c;
    }
    if (!Object(j, "button", where, part)) return false;
    if (part) {
      ButtonDescription b;
      if (!KnownKeys(*part,
                     {"size", "color", "outlineColor", "outlineWidth", "order", "interactable"},
                     where, "\"button\"") ||
          !Vector2(*part, "size", b.size, where) || !ColorField(*part, "color", b.color, where) ||
          !ColorField(*part, "outlineColor", b.outlineColor, where) ||
          !Number(*part, "outlineWidth", b.outlineWidth, where) ||
          !Integer(*part, "order", b.order, where) ||
          !Boolean(*part, "interactable", b.interactable, where)) {
        return false;
      }
      d.button = b;
    }

    if (!Object(j, "outline", where, part)) return false;
    if (part) {
      OutlineDescription o;
      if (!KnownKeys(*part, {"color", "distance", "enabled"}, where, "\"outline\"") ||
          !ColorField(*part, "color", o.color, where) ||
          !Vector2(*part, "distance", o.distance, where) ||
          !Boolean(*part, "enabled", o.enabled, where)) {
        return false;
      }
      d.outline = o;
    }

    if (auto it = j.find("sounds"); it != j.end()) {
      if (!it->is_array()) return Fail(where, "\"sounds\" must be an array");
      for (const auto& s : *it) {
        // A bare string is short for an object with only "clip", and leaves the volume at 1. An
        // object without "clip" is accepted and gives an empty clip name. File order and
        // duplicates are kept.
        SoundDescription sd;
        if (s.is_string()) {
          sd.clip = s.get<std::string>();
        } else if (s.is_object()) {
          if (!KnownKeys(s, {"clip", "volume"}, where, "a sound") ||
              !String(s, "clip", sd.clip, where) || !Number(s, "volume", sd.volume, where)) {
            return false;
          }
        } else {
          return Fail(where, "a sound must be a clip name or {\"clip\": ...}");
        }
        d.sounds.push_back(std::move(sd));
      }
    }
    if (auto it = j.find("behaviours"); it != j.end()) {
      if (!it->is_array()) return Fail(where, "\"behaviours\" must be an array");
      for (const auto& b : *it) {
        BehaviourDescription bd;
        if (!b.is_object()) return Fail(where, "a behaviour must be {\"type\": ...}");
        if (!KnownKeys(b, {"type", "fields"}, where, "a behaviour") ||
            !String(b, "type", bd.type, where)) {
          return false;
        }
        if (bd.type.empty()) return Fail(where, "a behaviour needs a \"type\"");
        // The fields are copied as raw JSON and their contents are not checked here. Without the
        // key `bd.fields` stays an empty object, so later code finds an object in either case.
        if (auto f = b.find("fields"); f != b.end()) {
          if (!f->is_object()) return Fail(where, "\"fields\" must be an object");
          bd.fields = *f;
        }
        d.behaviours.push_back(std::move(bd));
      }
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) return Fail(where, "\"children\" must be an array");
      int childIndex = 0;
      // Each child gets this object's path as its prefix and one more level of depth. The first
      // bad child ends the parse of the whole file, because every level above it returns false
      // too.
      for (const auto& c : *it) {
        ObjectDescription child;
        if (!ParseObject(c, path, childIndex++, child, depth + 1)) return false;
        d.children.push_back(std::move(child));
      }
    }
    return true;
  }
};

// The message from ParseJsonText is stored unchanged, without the prefix that Fail would add.
bool ParseJson(std::string_view text, Parser& parser, json& out) {
  std::string error;
  if (ParseJsonText(text, parser.label, out, error)) return true;
  if (parser.error.empty()) parser.error = error;
  return false;
}

}  // namespace

// The range is checked on the double because converting an out-of-range double to float is
// undefined. For example 1e39 is refused, since FLT_MAX is about 3.4e38. Integers count as numbers
// here.
bool IsFloatValue(const nlohmann::json& value) {
  if (!value.is_number()) return false;
  double d = value.get<double>();
  return d >= -static_cast<double>(FLT_MAX) && d <= static_cast<double>(FLT_MAX);
}

// Gives no value for any other shape and leaves the error message to the caller. Array components
// are passed on unclamped, so [2, 0, 0] keeps its 2; a missing alpha becomes 1.
std::optional<Color> ParseColor(const nlohmann::json& value) {
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!IsFloatValue(value[i])) return std::nullopt;
      c[i] = value[i].get<float>();
    }
    return Color{c[0], c[1], c[2], c[3]};
  }
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    unsigned bytes[4] = {0, 0, 0, 255};
    // `i` steps over pairs of digits, which sit at s[i + 1] and s[i + 2]. In "#FF8000" the pairs
    // at i = 0, 2 and 4 give 255, 128 (8 * 16 + 0) and 0. At i = 6 the loop ends, and alpha keeps
    // its preset 255.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
      unsigned v = 0;
      for (std::size_t k = 1 + i; k < 3 + i; ++k) {
        char ch = s[k];
        v *= 16;
        if (ch >= '0' && ch <= '9') {
          v += static_cast<unsigned>(ch - '0');
        } else if (ch >= 'a' && ch <= 'f') {
          v += static_cast<unsigned>(ch - 'a' + 10);
        } else if (ch >= 'A' && ch <= 'F') {
          v += static_cast<unsigned>(ch - 'A' + 10);
        } else {
          return std::nullopt;
        }
      }
      bytes[i / 2] = v;
    }
    return Color{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
  }
  return std::nullopt;
}

SceneParseResult ParseScene(std::string_view jsonText, std::string_view fileLabel) {
  Parser parser{fileLabel, {}};
  SceneParseResult result;
  json root;
  if (!ParseJson(jsonText, parser, root)) {
    result.error = parser.error;
    return result;
  }
  SceneDescription scene;
  // Fail returns false, so the right side both records the message and clears `ok`. Each later
  // step starts with `ok &&` and is skipped after a failure, which keeps key lookups away from a
  // root that is not an object.
  bool ok = root.is_object() || parser.Fail("", "a scene file must be a JSON object");
  ok = ok && parser.KnownKeys(root, {"camera", "objects"}, "", "the scene");
  const json* camera = nullptr;
  ok = ok && parser.Object(root, "camera", "", camera);
  if (ok && camera) {
    ok = parser.KnownKeys(*camera, {"size", "position", "clearColor"}, "camera", "\"camera\"");
    // The camera values are optional, so an absent key leaves no value instead of a default. A
    // value stored after a failed check does no harm: the whole scene is dropped when `ok` is
    // false.
    if (ok && camera->contains("size")) {
      float size = 5.0f;
      ok = parser.Number(*camera, "size", size, "camera");
      if (ok && size <= 0.0f) ok = parser.Fail("camera", "\"size\" must be positive");
      scene.camera.size = size;
    }
    ok = ok && parser.Vector3(*camera, "position", scene.camera.position, "camera", -10.0f, false);
    if (ok && camera->contains("clearColor")) {
      Color c;
      ok = parser.ColorField(*camera, "clearColor", c, "camera");
      scene.camera.clearColor = c;
    }
  }
  if (ok) {
    // A file without "objects" is valid and gives a scene with an empty list.
    auto it = root.find("objects");
    if (it != root.end()) {
      if (!it->is_array()) {
        ok = parser.Fail("", "\"objects\" must be an array");
      } else {
        int index = 0;
        for (const auto& o : *it) {
          ObjectDescription d;
          if (!parser.ParseObject(o, "", index++, d)) {
            ok = false;
            break;
          }
          scene.objects.push_back(std::move(d));
        }
      }
    }
  }
  // The scene is handed over only when everything passed, so a caller never receives a partly read
  // one.
  if (ok) {
    result.scene = std::move(scene);
  } else {
    result.error = parser.error;
  }
  return result;
}

TemplateParseResult ParseTemplate(std::string_view jsonText, std::string_view fileLabel) {
  Parser parser{fileLabel, {}};
  TemplateParseResult result;
  json root;
  if (!ParseJson(jsonText, parser, root)) {
    result.error = parser.error;
    return result;
  }
  // The root of a template file is itself one object entry, read by the same rules as a scene
  // object. With no parent path and index 0, a root lacking both name and template is reported as
  // object "#0".
  ObjectDescription d;
  if (parser.ParseObject(root, "", 0, d)) {
    result.object = std::move(d);
  } else {
    result.error = parser.error;
  }
  return result;
}

}  // namespace platform
