/*
 * Gives SQLite allocator callbacks that serve small requests from per-size free lists and large
 * ones straight from malloc. Allocate picks a size class, pops a freed block or carves a new one,
 * and writes a header just before the payload; Release, SizeOf and Reallocate find the block again
 * through that header. The free lists and the current chunk are shared without a lock, so they
 * rely on the single-thread mode set at installation.
 */
#include "sqlite_memory.h"

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fuzz {

namespace {

// Every block starts with its class (or, above the largest class, its size) so that free and
// realloc know what they hold; 16 bytes keep the payload aligned for any type.
constexpr std::size_t kHeader = 16;
constexpr int kClasses = 14;  // payloads of 16 bytes .. 128 KiB
constexpr std::size_t kChunk = std::size_t{1} << 20;

// Laid over a released block from its first byte, so the link overwrites the header's tag;
// Allocate writes the header anew on reuse.
struct FreeBlock {
  FreeBlock* next;
};

std::array<FreeBlock*, kClasses> freeLists{};
char* chunkNext = nullptr;
std::size_t chunkLeft = 0;

std::size_t ClassSize(int sizeClass) {
  return std::size_t{16} << sizeClass;
}

// Smallest class that fits: 100 bytes pass over 16, 32 and 64 and get class 3 (128). Above 128 KiB
// the result is kClasses, which marks a block taken directly from malloc.
int ClassFor(std::size_t bytes) {
  int sizeClass = 0;
  while (sizeClass < kClasses && ClassSize(sizeClass) < bytes) ++sizeClass;
  return sizeClass;
}

// Class blocks are carved from large chunks that are never given back: the pool only grows
// to the most SQLite ever held at once.
char* Carve(std::size_t bytes) {
  // The largest pooled block, 128 KiB plus its header, fits a fresh 1 MiB chunk, so one refill is
  // enough; the rest of the old chunk is abandoned.
  if (chunkLeft < bytes) {
    chunkNext = static_cast<char*>(std::malloc(kChunk));
    if (chunkNext == nullptr) return nullptr;
    chunkLeft = kChunk;
  }
  char* block = chunkNext;
  chunkNext += bytes;
  chunkLeft -= bytes;
  return block;
}

void* Allocate(int bytes) {
  if (bytes <= 0) return nullptr;
  const auto size = static_cast<std::size_t>(bytes);
  const int sizeClass = ClassFor(size);
  char* block = nullptr;
  if (sizeClass == kClasses) {
    block = static_cast<char*>(std::malloc(kHeader + size));
  } else if (FreeBlock* reused = freeLists[static_cast<std::size_t>(sizeClass)]) {
    freeLists[static_cast<std::size_t>(sizeClass)] = reused->next;
    block = reinterpret_cast<char*>(reused);
  } else {
    block = Carve(kHeader + ClassSize(sizeClass));
  }
  if (block == nullptr) return nullptr;
  const std::uint64_t tag = sizeClass == kClasses ? size : static_cast<std::uint64_t>(sizeClass);
  std::memcpy(block, &tag, sizeof tag);
  std::memcpy(block + sizeof tag, &sizeClass, sizeof sizeClass);
  return block + kHeader;
}

char* BlockOf(void* payload) {
  return static_cast<char*>(payload) - kHeader;
}

int ClassOf(void* payload) {
  int sizeClass = 0;
  std::memcpy(&sizeClass, BlockOf(payload) + sizeof(std::uint64_t), sizeof sizeClass);
  return sizeClass;
}

int SizeOf(void* payload) {
  if (payload == nullptr) return 0;
  const int sizeClass = ClassOf(payload);
  if (sizeClass < kClasses) return static_cast<int>(ClassSize(sizeClass));
  std::uint64_t size = 0;
  std::memcpy(&size, BlockOf(payload), sizeof size);
  return static_cast<int>(size);
}

void Release(void* payload) {
  if (payload == nullptr) return;
  const int sizeClass = ClassOf(payload);
  if (sizeClass == kClasses) {
    std::free(BlockOf(payload));
    return;
  }
  auto* block = reinterpret_cast<FreeBlock*>(BlockOf(payload));
  block->next = freeLists[static_cast<std::size_t>(sizeClass)];
  freeLists[static_cast<std::size_t>(sizeClass)] = block;
}

void* Reallocate(void* payload, int bytes) {
  if (payload == nullptr) return Allocate(bytes);
  const int had = SizeOf(payload);
  // A pooled block stays put while the new size fits its class: 100 bytes grown to 120 remain in
  // the 128-byte block. If the allocation below fails, the old payload is left intact, as SQLite
  // requires.
  if (bytes <= had && ClassOf(payload) < kClasses) return payload;
  void* grown = Allocate(bytes);
  if (grown == nullptr) return nullptr;
  std::memcpy(grown, payload, static_cast<std::size_t>(had < bytes ? had : bytes));
  Release(payload);
  return grown;
}

int Roundup(int bytes) {
  const int sizeClass = ClassFor(static_cast<std::size_t>(bytes > 0 ? bytes : 1));
  return sizeClass == kClasses ? bytes : static_cast<int>(ClassSize(sizeClass));
}

int Init(void*) {
  return SQLITE_OK;
}

void Shutdown(void*) {}

}  // namespace

void UsePooledSqliteMemory() {
  static const bool installed = [] {
    static const sqlite3_mem_methods methods{Allocate, Release, Reallocate, SizeOf,
                                             Roundup,  Init,    Shutdown,   nullptr};
    // SQLite accepts these settings only before it is initialised; the static initialiser makes
    // them once.
    sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
    return true;
  }();
  (void)installed;
}

}  // namespace fuzz
