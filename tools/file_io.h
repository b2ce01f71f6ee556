#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace levels_tool {

// The whole file as bytes; nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a reader sees either the old or the new file, never a
// half-written one: a temporary file in the same folder, flushed to disk, then renamed over
// the target. An existing target's permission bits are kept. On failure the target is
// untouched, the temporary is gone, and `error` says what went wrong.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

}  // namespace levels_tool
