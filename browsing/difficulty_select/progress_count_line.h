#pragma once

#include <string>

namespace browsing {

// The line under a progress bar: "7 / 40    [17.50%]", or "40 / 40  (DONE)" when every level
// is solved. Counts are written in their shortest form (no decimal point for whole numbers);
// the percentage always with two decimals, independent of the locale.
std::string ProgressCountLine(float value, float maxValue);

}  // namespace browsing
