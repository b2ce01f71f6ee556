#include "model/level_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/file_reader.h"

namespace model {

namespace {

constexpr std::string_view kPackPrefix = "levelpack";

std::size_t FloorSqrt(std::size_t n) {
  std::size_t root = 0;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

bool IsValidSide(std::size_t side) {
  return side == 5 || side == 10 || side == 15 || side == 20;
}

bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Counts the commas eight bytes at a time: a level line is mostly commas and single digits,
// and this count runs over every line before its cells are read.
std::size_t CountCommas(std::string_view text) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kCommas = 0x2C2C2C2C2C2C2C2CULL;
  std::size_t count = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, sizeof word);
    const std::uint64_t x = word ^ kCommas;  // a comma byte becomes zero
    // High bit set exactly in the zero bytes of x.
    const std::uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);
    // One bit per byte moved to the bottom, then summed into the top byte by the multiply
    // (a portable popcount for at most eight set bits).
    count += static_cast<std::size_t>(((zeros >> 7) * 0x0101010101010101ULL) >> 56);
  }
  for (; i < text.size(); ++i) count += text[i] == ',' ? 1 : 0;
  return count;
}

std::optional<ParsedLevel> Skip(SkipReason why, SkipReason* reason) {
  if (reason != nullptr) *reason = why;
  return std::nullopt;
}

// Reads the cells of `cells` (the text after the ID's comma) into a side x side grid. The
// cells are in the grid's own column-major order, so they are written straight through.
bool ReadCells(std::string_view cells, Grid& grid) {
  const char* p = cells.data();
  const char* const end = p + cells.size();
  for (int& cell : grid.MutableCells()) {
    // Nearly every field is a single "0" or "1".
    if (p < end && (*p == '0' || *p == '1') && (p + 1 == end || p[1] == ',')) {
      cell = *p - '0';
      p += p + 1 == end ? 1 : 2;
      continue;
    }
    const char* comma = p < end ? std::find(p, end, ',') : end;
    if (!ParseInt(std::string_view(p, static_cast<std::size_t>(comma - p)), cell)) return false;
    p = comma == end ? end : comma + 1;
  }
  return true;
}

}  // namespace

PackType PackTypeFromName(std::string_view packName) {
  if (!packName.starts_with(kPackPrefix)) return PackType::Original;
  const std::string_view digits = packName.substr(kPackPrefix.size());
  // Only the exact names "levelpack1" ... "levelpack15": no sign, no leading zero.
  if (digits.empty() || digits.front() == '0') return PackType::Original;
  int number = 0;
  if (!ParseInt(digits, number) || digits.front() == '-') return PackType::Original;
  if (number < 1 || number > 15) return PackType::Original;
  return static_cast<PackType>(number);
}

bool HasExtraFields(PackType packType) {
  const auto number = static_cast<std::int32_t>(packType);
  return number >= 1 && number <= 7;
}

const char* SkipReasonText(SkipReason reason) {
  switch (reason) {
    case SkipReason::NoValidSize:
      return "no valid size";
    case SkipReason::TooFewFields:
      return "fewer than four fields";
    case SkipReason::NonIntegerCell:
      return "a cell is not an integer";
  }
  return "unknown";
}

int SideLengthFromFieldCount(std::size_t fieldCount) {
  // One field more for a trailing comma: try that reading first, then the one without.
  std::size_t side = fieldCount >= 2 ? FloorSqrt(fieldCount - 2) : 0;
  if (side % 5 != 0) side = FloorSqrt(fieldCount - 1);
  if (!IsValidSide(side)) return 0;
  // The cells after the ID must give the same side, or the level would not fit its page size
  // (e.g. 121 fields after the ID read as 11x11 while the count above files it as 10x10).
  if (FloorSqrt(fieldCount - 1) != side) return 0;
  return static_cast<int>(side);
}

namespace {

// Parses a level from its ID and the text after the ID's comma; RawData is built only for a
// line that is kept, in one allocation.
std::optional<ParsedLevel> ParseParts(std::string_view id, std::string_view cells,
                                      SkipReason* reason) {
  const std::size_t fieldCount = CountCommas(cells) + 2;
  const int side = SideLengthFromFieldCount(fieldCount);
  if (side == 0) return Skip(SkipReason::NoValidSize, reason);

  auto grid = std::make_shared<Grid>(side);
  if (!ReadCells(cells, *grid)) return Skip(SkipReason::NonIntegerCell, reason);

  ParsedLevel level;
  level.RawData.reserve(id.size() + 1 + cells.size());
  level.RawData.append(id).append(1, ',').append(cells);
  level.IdLength = id.size();
  level.Size = side;
  level.Data = std::move(grid);
  return level;
}

}  // namespace

std::optional<ParsedLevel> ParseTrimmedLevelLine(std::string_view line, SkipReason* reason) {
  const std::size_t idEnd = line.find(',');
  // No comma at all: one field, which gives no size.
  if (idEnd == std::string_view::npos) return Skip(SkipReason::NoValidSize, reason);
  return ParseParts(line.substr(0, idEnd), line.substr(idEnd + 1), reason);
}

std::optional<ParsedLevel> ParseLevelLine(std::string_view line, PackType packType,
                                          SkipReason* reason) {
  if (!HasExtraFields(packType)) return ParseTrimmedLevelLine(line, reason);

  // Keep the ID, drop fields 1 and 2.
  const std::size_t first = line.find(',');
  const std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
  const std::size_t third = second == std::string_view::npos ? second : line.find(',', second + 1);
  if (third == std::string_view::npos) return Skip(SkipReason::TooFewFields, reason);
  return ParseParts(line.substr(0, first), line.substr(third + 1), reason);
}

void LineReader::Advance(char mark, std::size_t& next) const {
  if (next != std::string_view::npos && next < position_) next = text_.find(mark, position_);
}

std::optional<std::string_view> LineReader::Next() {
  if (position_ >= text_.size()) return std::nullopt;
  Advance('\n', nextLf_);
  Advance('\r', nextCr_);
  const std::size_t end = std::min(nextLf_, nextCr_);
  ++lineNumber_;
  if (end == std::string_view::npos) {
    const std::string_view line = text_.substr(position_);
    position_ = text_.size();
    return line;
  }
  const std::string_view line = text_.substr(position_, end - position_);
  const bool crLf = end == nextCr_ && nextLf_ == end + 1;
  position_ = end + (crLf ? 2 : 1);
  return line;
}

std::size_t SurplusCellCount(const ParsedLevel& level) {
  const std::string_view cells =
      std::string_view(level.RawData).substr(std::min(level.RawData.size(), level.IdLength + 1));
  std::size_t fields = CountCommas(cells) + 1;
  if (cells.ends_with(',')) --fields;  // the one trailing comma a line may end with
  const auto wanted = static_cast<std::size_t>(level.Size) * static_cast<std::size_t>(level.Size);
  return fields > wanted ? fields - wanted : 0;
}

void ReadLevelLines(std::string_view text, PackType packType, LevelLineVisitor& visitor) {
  // An editor's byte-order mark is not part of the first level's identifier.
  if (text.starts_with(platform::kByteOrderMark))
    text.remove_prefix(platform::kByteOrderMark.size());
  LineReader lines(text);
  while (const auto line = lines.Next()) {
    SkipReason reason = SkipReason::NoValidSize;
    if (auto level = ParseLevelLine(*line, packType, &reason)) {
      visitor.OnLevel(lines.LineNumber(), std::move(*level));
    } else {
      visitor.OnSkipped(lines.LineNumber(), *line, reason);
    }
  }
}

}  // namespace model
