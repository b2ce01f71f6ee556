#pragma once

// Reading level resources: the one reader both the game's pack loader and the level tools use,
// so a tool that checks a resource sees exactly what the game will load.
//
// A resource is plain text, one level line per line; lines end at LF, CR or CRLF and the last
// line needs no end mark. Fields are separated by single commas, with no quoting, escaping or
// trimming; empty fields count. A line is the level's ID, then (packs 1 to 7 only) two fields
// the game discards, then the cells column by column, each column top to bottom, optionally
// followed by one trailing comma. The side length (5, 10, 15 or 20) follows from the number of
// fields.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/enums.h"
#include "model/grid.h"

namespace model {

// The PackType of a resource name: "levelpack1" ... "levelpack15" give their number, any other
// name gives Original.
PackType PackTypeFromName(std::string_view packName);

// Packs 1 to 7 carry two extra fields after the ID.
bool HasExtraFields(PackType packType);

// Why a line was not loaded as a level. Skipped lines take no level number.
enum class SkipReason {
  NoValidSize,     // the field count gives no side length of 5, 10, 15 or 20 (e.g. empty line)
  TooFewFields,    // a pack 1 to 7 line with fewer than four fields
  NonIntegerCell,  // a cell field that is not an integer text
};
const char* SkipReasonText(SkipReason reason);

// One level line as the game keeps it.
struct ParsedLevel {
  // The line as kept: for packs 1 to 7 with its two extra fields already removed.
  std::string RawData;
  // The ID is RawData's text before its first comma.
  std::size_t IdLength = 0;
  // Side length: 5, 10, 15 or 20.
  int Size = 0;
  // The solution, Size x Size, 1 = filled, 0 = empty (other integers are kept as written).
  std::shared_ptr<Grid> Data;

  std::string_view ID() const { return std::string_view(RawData).substr(0, IdLength); }
};

// Side length from the number of comma-separated fields of a (trimmed) line, or 0 when the
// count gives none of 5, 10, 15 and 20.
int SideLengthFromFieldCount(std::size_t fieldCount);

// Parses one level line of a resource of `packType` (untrimmed: packs 1 to 7 still carry their
// extra fields). nullopt when the game skips the line; `reason` then says why.
std::optional<ParsedLevel> ParseLevelLine(std::string_view line, PackType packType,
                                          SkipReason* reason = nullptr);

// Parses a line that is already trimmed (no extra fields whatever the pack): the form kept in
// LevelData::RawData.
std::optional<ParsedLevel> ParseTrimmedLevelLine(std::string_view line,
                                                 SkipReason* reason = nullptr);

// Splits a text into lines at LF, CR or CRLF without copying it. A final end mark does not
// start another (empty) line; an empty text has no lines.
class LineReader {
 public:
  explicit LineReader(std::string_view text)
      : text_(text), nextLf_(text.find('\n')), nextCr_(text.find('\r')) {}
  // The next line without its end mark, or nullopt after the last one.
  std::optional<std::string_view> Next();
  // 1-based number of the line Next() returned last.
  std::size_t LineNumber() const { return lineNumber_; }

 private:
  // Moves a remembered mark position up to the first `mark` at or after position_.
  void Advance(char mark, std::size_t& next) const;

  std::string_view text_;
  std::size_t position_ = 0;
  // Offsets of the next LF and CR at or after position_, or npos: each is searched for on its
  // own and kept until the reader passes it, so even a text with only CR ends is scanned once.
  std::size_t nextLf_;
  std::size_t nextCr_;
  std::size_t lineNumber_ = 0;
};

// Receives the lines of a resource in order.
class LevelLineVisitor {
 public:
  virtual ~LevelLineVisitor() = default;
  // A line loaded as a level. `lineNumber` is 1-based.
  virtual void OnLevel(std::size_t lineNumber, ParsedLevel&& level) = 0;
  // A line the game skips (the line's text is a view into the resource text).
  virtual void OnSkipped(std::size_t lineNumber, std::string_view line, SkipReason reason) {
    (void)lineNumber;
    (void)line;
    (void)reason;
  }
};

// Cells after the side x side the field count was read as (a 5x5 line may carry up to ten);
// the game ignores them.
std::size_t SurplusCellCount(const ParsedLevel& level);

// Reads every line of a resource text of `packType` exactly as the game's pack loader does;
// a leading UTF-8 byte-order mark is skipped.
void ReadLevelLines(std::string_view text, PackType packType, LevelLineVisitor& visitor);

}  // namespace model
