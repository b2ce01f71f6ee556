/*
 * Dumps a preference store as JSON text. PreferencesToJson() copies the entries out through
 * ForEach(), sorts them by key and writes each as a small object naming its type, so the number 1
 * and the string "1" stay distinct. Keys and string values both go through AppendJsonString(),
 * which decodes and re-encodes every character.
 */
#include "platform/store/prefs_json.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/text/utf8.h"

namespace platform {

namespace {

// Writes one to four bytes, six payload bits in each continuation byte. U+00E9 takes the second
// branch and becomes C3 A9.
void AppendCodepointUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendJsonString(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Decoding moves `pos` past the character, which is what ends the loop. Re-encoding the
    // result, rather than copying the input bytes, is what keeps malformed input out of the
    // output.
    const char32_t c = text::DecodeUtf8(text, pos);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
        } else {
          AppendCodepointUtf8(out, c);
        }
    }
  }
  out += '"';
}

}  // namespace

std::string PreferencesToJson(const PreferenceStore& store) {
  using Value = std::variant<int, std::string>;
  std::vector<std::pair<std::string, Value>> entries;
  // The pointer that is set tells the type; an entry with neither is left out. Values are copied,
  // so nothing here depends on the pointers after the visit.
  store.ForEach([&](const std::string& key, const int* intValue, const std::string* stringValue) {
    if (intValue != nullptr) {
      entries.emplace_back(key, Value(*intValue));
    } else if (stringValue != nullptr) {
      entries.emplace_back(key, Value(*stringValue));
    }
  });
  // ForEach promises key order already; sorting here keeps the dump stable for any store.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : entries) {
    if (!first) out += ", ";
    first = false;
    AppendJsonString(out, key);
    out += ": {";
    if (const int* v = std::get_if<int>(&value)) {
      out += "\"int\": ";
      out += std::to_string(*v);
    } else {
      out += "\"string\": ";
      AppendJsonString(out, std::get<std::string>(value));
    }
    out += '}';
  }
  out += '}';
  return out;
}

}  // namespace platform
