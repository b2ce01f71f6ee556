#include "platform/random.h"

namespace platform {

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

std::uint64_t Random::Next() {
  return engine_();
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely: drop draws from the incomplete last block.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // 24 random bits fill a float's mantissa exactly, so the result is never 1.
  return static_cast<float>(Next() >> 40) / 16777216.0f;
}

}  // namespace platform
