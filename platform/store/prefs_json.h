#pragma once

#include <string>

#include "platform/preference_store.h"

namespace platform {

// The whole store as one JSON object on a single line, keys sorted bytewise:
//   {"key": {"int": 1}, "other": {"string": "..."}}
// Strings are escaped for JSON; bytes that are not valid UTF-8 become U+FFFD so the output
// is always valid JSON. An empty store gives "{}".
std::string PreferencesToJson(const PreferenceStore& store);

}  // namespace platform
