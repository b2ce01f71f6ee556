#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace model {

// The one text form of floats in stored values, independent of the user's locale: the
// shortest text that reads back to the same float, with "." as the decimal mark.
std::string FormatFloat(float value);
// Appends FormatFloat(value) to `out`.
void AppendFloat(std::string& out, float value);
// Reads that form; nullopt unless the whole text is one finite number.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace model
