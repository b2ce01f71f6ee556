/*
 * Gives the fuzz entry points their file, splitting, sampling and checking helpers. Both forms of
 * WriteFile end in Expect, so a failed write aborts the process, while removal drops its errors.
 * The scratch folder is set up by the first ScratchFolder call and shared by later ones.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

struct Scratch {
  std::string path;
  Scratch() {
    // A memory file system where there is one: the store's fsync calls cost nothing there.
    std::error_code ec;
    // Given an error code, is_directory returns false instead of throwing, so a system without
    // this folder falls back to the temp folder.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    path = (base / ("nonogram-fuzz-" + std::to_string(::getpid()))).string();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

const std::string& ScratchFolder() {
  static const Scratch scratch;
  return scratch.path;
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  WriteFile(path, AsText(bytes));
}

void WriteFile(const std::string& path, std::string_view text) {
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so a write that fails only then still shows in the stream state
  // checked next.
  out.close();
  Expect(static_cast<bool>(out), "scratch file written");
}

void RemovePath(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

SplitInput SplitAtNul(std::span<const std::uint8_t> bytes) {
  const auto nul = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
  if (nul == bytes.end()) return {bytes, {}};
  // The NUL goes to neither part: bytes 7, 8, 0, 9 give head 7, 8 and tail 9.
  const auto at = static_cast<std::size_t>(nul - bytes.begin());
  return {bytes.first(at), bytes.subspan(at + 1)};
}

bool OneIn(std::span<const std::uint8_t> bytes, std::uint32_t n) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  // Testing n <= 1 first keeps n = 0 away from the modulo.
  return n <= 1 || hash % n == 0;
}

void Expect(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
