#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/png_io.h"
#include "tests/support/image_compare.h"

namespace golden {

// Whether this run accepts new pictures (NONOGRAM_UPDATE_GOLDEN=1) instead of comparing.
inline bool Updating() {
  const char* update = std::getenv("NONOGRAM_UPDATE_GOLDEN");
  return update != nullptr && *update == '1';
}

// Compares a fresh screenshot with its committed golden: at most `maxDifferingShare` of the
// pixels may differ by more than `channelTolerance` in any channel. When updating, the
// screenshot replaces the golden instead (look at it before committing).
inline testing::AssertionResult MatchesGolden(const std::filesystem::path& actualPath,
                                              const std::filesystem::path& goldenPath,
                                              int channelTolerance, double maxDifferingShare) {
  if (Updating()) {
    std::error_code ec;
    std::filesystem::copy_file(actualPath, goldenPath,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return testing::AssertionFailure() << "cannot write " << goldenPath << ": " << ec;
    return testing::AssertionSuccess() << "golden written: " << goldenPath;
  }
  std::string error;
  const auto actual = platform::ReadPng(actualPath.string(), &error);
  if (!actual) return testing::AssertionFailure() << error;
  const auto expected = platform::ReadPng(goldenPath.string(), &error);
  if (!expected) return testing::AssertionFailure() << error;
  const image_compare::ImageDifference d =
      image_compare::CompareImages(*actual, *expected, channelTolerance);
  if (!d.sameSize) {
    return testing::AssertionFailure()
           << actual->Width() << "x" << actual->Height() << " vs golden " << expected->Width()
           << "x" << expected->Height() << "; the new picture is " << actualPath;
  }
  if (d.Share() > maxDifferingShare) {
    return testing::AssertionFailure()
           << d.differing << " pixels differ (largest channel difference " << d.largest
           << "); the new picture is " << actualPath;
  }
  return testing::AssertionSuccess();
}

}  // namespace golden
