#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// Parses JSON text. On failure `error` reads "<label>: not valid JSON at line L, column C: why",
// so a hand-edited scene, template or sidecar can be fixed without guessing where.
bool ParseJsonText(std::string_view text, std::string_view label, nlohmann::json& out,
                   std::string& error);

// "line L, column C" (both from 1) of the byte at `offset` in `text`; an offset past the end
// names the place just after the last byte.
std::string LineAndColumn(std::string_view text, std::size_t offset);

}  // namespace platform
