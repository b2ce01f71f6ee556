/*
 * Reads a puzzle written as clue text, one line for the rows and one for the columns, into a
 * solver::Puzzle. LooksLikeClueText is a cheap test for whether a text is in this form, and
 * ParseClueText does the full reading; both recognise a line through SplitKey. ParseLines then
 * cuts the part after the colon into clues at each '/', and the number of clues gives the puzzle's
 * size.
 */
#include "tools/clue_text.h"

#include <charconv>
#include <vector>

#include "tools/text_lines.h"

namespace levels_tool {

namespace {

// Strips spaces and tabs only. The result is a view into the caller's text and lives no longer
// than that text.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// "rows" / "cols" / "columns" followed by ':'; returns the text after the colon.
bool SplitKey(std::string_view line, std::string_view& key, std::string_view& rest) {
  std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  // Both outputs are set even when the key turns out to be unknown, so they mean something only
  // after a true result. Matching is case-sensitive.
  key = Trim(line.substr(0, colon));
  rest = line.substr(colon + 1);
  return key == "rows" || key == "cols" || key == "columns";
}

// "3 1/0/2" gives the clues {3, 1}, {} and {2}. The loop adds a clue before it looks for the end,
// so empty text still gives one empty clue and a trailing '/' adds another.
bool ParseLines(std::string_view text, std::vector<solver::Clue>& clues, std::string& error) {
  clues.clear();
  std::size_t start = 0;
  while (true) {
    std::size_t slash = text.find('/', start);
    std::string_view group = text.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    solver::Clue clue;
    std::size_t pos = 0;
    while (pos < group.size()) {
      if (group[pos] == ' ' || group[pos] == '\t') {
        ++pos;
        continue;
      }
      int run = 0;
      // from_chars reports a number too large for int as an error, so it is refused here along
      // with letters and negative runs.
      auto [end, ec] = std::from_chars(group.data() + pos, group.data() + group.size(), run);
      if (ec != std::errc{} || run < 0) {
        error = "\"" + std::string(Trim(group)) + "\" is not a list of run lengths";
        return false;
      }
      // A zero adds no run, which makes "0" a visible way to write an empty line.
      if (run > 0) clue.push_back(run);
      pos = static_cast<std::size_t>(end - group.data());
      // A number must end at a blank or the end of its group: "3,1" stops at the comma and is
      // refused.
      if (pos < group.size() && group[pos] != ' ' && group[pos] != '\t') {
        error = "\"" + std::string(Trim(group)) + "\" is not a list of run lengths";
        return false;
      }
    }
    clues.push_back(std::move(clue));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

// One line with a known key is enough; the clues after it are not looked at, so a true result does
// not promise that ParseClueText succeeds.
bool LooksLikeClueText(std::string_view text) {
  for (const TextLine& line : SplitLinesKeepingEndings(text)) {
    std::string_view key;
    std::string_view rest;
    if (SplitKey(line.content, key, rest)) return true;
  }
  return false;
}

// The puzzle is cleared first and filled as lines are read, so after a failure it may hold only
// part of the data. On success error is left untouched.
bool ParseClueText(std::string_view text, solver::Puzzle& puzzle, std::string& error) {
  bool have_rows = false;
  bool have_columns = false;
  puzzle = {};
  for (const TextLine& line : SplitLinesKeepingEndings(text)) {
    std::string_view content = Trim(line.content);
    if (content.empty() || content.front() == '#') continue;
    std::string_view key;
    std::string_view rest;
    const std::string where = "line " + std::to_string(line.number) + ": ";
    if (!SplitKey(content, key, rest)) {
      error = where + "expected \"rows:\" or \"cols:\", found \"" + std::string(content) + "\"";
      return false;
    }
    const bool is_rows = key == "rows";
    // "cols" and "columns" share one flag, so giving both counts as a repeat.
    if ((is_rows && have_rows) || (!is_rows && have_columns)) {
      error = where + "\"" + std::string(key) + ":\" given twice";
      return false;
    }
    std::string line_error;
    if (!ParseLines(rest, is_rows ? puzzle.rows : puzzle.columns, line_error)) {
      error = where + line_error;
      return false;
    }
    (is_rows ? have_rows : have_columns) = true;
  }
  if (!have_rows || !have_columns) {
    // When both lines are missing, only "rows" is named.
    error = std::string("missing \"") + (have_rows ? "cols" : "rows") + ":\" line";
    return false;
  }
  // "rows: 1/1" with "cols: 2" gives height 2 and width 1. Whether the runs fit those sizes is not
  // checked here.
  puzzle.height = static_cast<int>(puzzle.rows.size());
  puzzle.width = static_cast<int>(puzzle.columns.size());
  return true;
}

}  // namespace levels_tool
