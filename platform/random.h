#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The engine's seeded source of uniform random numbers; the same seed gives the same sequence
// on every machine (no standard distribution is involved).
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t SeedValue() const { return seed_; }

  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  float Value();

 private:
  std::uint64_t Next();

  std::uint64_t seed_ = 1;
  std::mt19937_64 engine_;
};

}  // namespace platform
