#pragma once

// Helpers shared by the fuzz entry points: a private scratch folder for APIs that read files,
// splitting one input into the pieces a target needs, and a check that stops the run loudly
// when the game breaks one of its own promises about what it kept.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// A folder of this process under the system temp folder, created on first use and removed at
// exit (a crash leaves it behind; it is named after the process id).
const std::string& ScratchFolder();

// Writes `bytes` to `path`, replacing it. Aborts when the file cannot be written: a fuzz run
// that silently tests nothing is worse than one that stops.
void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
void WriteFile(const std::string& path, std::string_view text);

// Removes a file or folder tree if it exists.
void RemovePath(const std::string& path);

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Splits an input at its first NUL byte: text pieces (JSON, stored strings) never hold one,
// so it is a separator the fuzzer can learn and the seed files can carry.
struct SplitInput {
  std::span<const std::uint8_t> head;
  std::span<const std::uint8_t> tail;  // empty when there was no NUL
};
SplitInput SplitAtNul(std::span<const std::uint8_t> bytes);

// True for about one input in `n`, always the same for the same bytes: for work that costs
// far more than the rest of an input and adds little per input (a drawn screen).
bool OneIn(std::span<const std::uint8_t> bytes, std::uint32_t n);

// Aborts with a message when `condition` is false; the fuzzer reports the input.
void Expect(bool condition, const char* what);

}  // namespace fuzz
