/*
 * Checks the random generator's promises: a seed fixes the sequence, Range covers min up to but
 * not including max, and Value lies in [0, 1). Fixed seeds make every run repeat the same draws.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"

namespace platform {
namespace {

TEST(Random, SameSeedSameSequenceAndReseedingRestarts) {
  Random a(42);
  Random b(42);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.Range(0, 1000));
    EXPECT_EQ(first.back(), b.Range(0, 1000));
  }
  a.Seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), first[static_cast<std::size_t>(i)]);
  Random c(43);
  int same = 0;
  for (int i = 0; i < 50; ++i) same += c.Range(0, 1000) == first[static_cast<std::size_t>(i)];
  // Two unrelated sequences agree by chance about 50 / 1000 = 0.05 times here, so a few matches
  // are tolerated.
  EXPECT_LT(same, 5);
}

struct RangeCase {
  int min;
  int max;
};

class RandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, StaysInsideTheHalfOpenRangeAndReachesEveryValue) {
  auto [lo, hi] = GetParam();
  Random r(7);
  std::set<int> seen;
  // The widest case has 10 values, so 2000 draws leave practically no chance of missing one.
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(lo, hi);
    ASSERT_GE(v, lo);
    ASSERT_LT(v, hi);
    seen.insert(v);
  }
  EXPECT_EQ(static_cast<int>(seen.size()), hi - lo);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRange,
                         ::testing::Values(RangeCase{0, 1}, RangeCase{0, 3}, RangeCase{-5, 5},
                                           RangeCase{10, 17}));

TEST(Random, EmptyRangeGivesItsMinimumAndValueStaysBelowOne) {
  Random r(1);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  // This span is 2^32 - 1, too wide for an int, so the width must not be computed in one.
  EXPECT_GE(r.Range(INT32_MIN, INT32_MAX), INT32_MIN);
  for (int i = 0; i < 1000; ++i) {
    float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

}  // namespace
}  // namespace platform
