/*
 * Loads an icon set from JSON and hands out its icons as complete SVG documents. Load reads the
 * file and passes its text to Parse, which fills one map of icons with their view boxes resolved
 * and another of plain aliases. Svg later follows aliases to an icon and wraps its body. Nothing
 * changes the maps after parsing.
 */
#include "iconify_set.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace nonogram::import {
namespace {

// A value of the wrong type, such as a string, counts as absent and gives the fallback.
double NumberOr(const nlohmann::json& object, const char* key, double fallback) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace

std::optional<IconifySet> IconifySet::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto set = Parse(text.str(), error);
  // Parse knows nothing of the file, so the path is put in front of its message here.
  if (!set && error) *error = path + ": " + *error;
  return set;
}

std::optional<IconifySet> IconifySet::Parse(const std::string& json_text, std::string* error) {
  // The false argument turns off exceptions: bad text yields a discarded value, tested next.
  const nlohmann::json root = nlohmann::json::parse(json_text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    if (error) *error = "not JSON";
    return std::nullopt;
  }
  const auto icons = root.find("icons");
  if (icons == root.end() || !icons->is_object()) {
    if (error) *error = "no \"icons\" object";
    return std::nullopt;
  }
  // Set-wide defaults are read before the loop because each icon falls back on them field by
  // field: an icon giving just a width of 24 keeps the set's height.
  const double left = NumberOr(root, "left", 0);
  const double top = NumberOr(root, "top", 0);
  const double width = NumberOr(root, "width", 16);
  const double height = NumberOr(root, "height", 16);

  IconifySet set;
  for (const auto& [name, icon] : icons->items()) {
    if (!icon.is_object()) continue;
    const auto body = icon.find("body");
    if (body == icon.end() || !body->is_string()) continue;
    set.icons_[name] =
        Icon{body->get<std::string>(), NumberOr(icon, "left", left), NumberOr(icon, "top", top),
             NumberOr(icon, "width", width), NumberOr(icon, "height", height)};
  }
  if (const auto aliases = root.find("aliases"); aliases != root.end() && aliases->is_object()) {
    for (const auto& [name, alias] : aliases->items()) {
      // Aliases that rotate or flip their parent would need a transform; such
      // icons are skipped rather than drawn wrong.
      if (!alias.is_object() || alias.contains("rotate") || alias.contains("hFlip") ||
          alias.contains("vFlip")) {
        continue;
      }
      const auto parent = alias.find("parent");
      if (parent != alias.end() && parent->is_string())
        set.aliases_[name] = parent->get<std::string>();
    }
  }
  return set;
}

std::optional<std::string> IconifySet::Svg(const std::string& name) const {
  // An icon takes precedence over an alias of the same name, since the loop stops as soon as key
  // is an icon. With a -> b and b -> a, eight hops run out and the lookup after the loop finds
  // nothing. Parents are not checked while parsing, so a dangling alias also ends here with no
  // result.
  std::string key = name;
  // Alias chains are short; the bound stops a cycle in a broken file.
  for (int hops = 0; hops < 8 && !icons_.contains(key); ++hops) {
    const auto alias = aliases_.find(key);
    if (alias == aliases_.end()) return std::nullopt;
    key = alias->second;
  }
  const auto it = icons_.find(key);
  if (it == icons_.end()) return std::nullopt;
  const Icon& icon = it->second;
  // The view box has the same extent as width and height, so one user unit is one pixel at natural
  // size.
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << icon.width << "\" height=\""
      << icon.height << "\" viewBox=\"" << icon.left << ' ' << icon.top << ' ' << icon.width << ' '
      << icon.height << "\">" << icon.body << "</svg>";
  return svg.str();
}

std::vector<std::string> IconifySet::Names() const {
  std::vector<std::string> names;
  // Lists icons in the map's sorted order; aliases are left out, though Svg accepts them.
  for (const auto& [name, icon] : icons_) names.push_back(name);
  return names;
}

}  // namespace nonogram::import
