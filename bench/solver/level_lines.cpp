/*
 * Reads puzzles from comma-separated text files. The folder reader collects the .txt files,
 * decides from each file name whether its lines carry two extra fields, and passes every line to
 * the parser. Lines the parser rejects are left out of the result without a message.
 */
#include "level_lines.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace solver::bench {

namespace {

// The views point into text, which must outlive them. Empty fields are kept, so "a,1," gives "a",
// "1" and "".
std::vector<std::string_view> SplitCommas(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    if (comma == std::string_view::npos) {
      fields.push_back(text.substr(from));
      return fields;
    }
    fields.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
}

bool HasExtraFields(const std::filesystem::path& file) {
  const std::string stem = file.stem().string();
  const std::string prefix = "levelpack";
  // rfind from position 0 tests for a prefix: "levelpack7" goes on to the number check, "levels"
  // stops here.
  if (stem.rfind(prefix, 0) != 0) return false;
  const std::string number = stem.substr(prefix.size());
  if (number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit)) return false;
  const int pack = std::stoi(number);
  return pack >= 1 && pack <= 7;
}

}  // namespace

bool ParseLevelLine(std::string_view line, bool has_extra_fields, LevelPuzzle& out) {
  std::vector<std::string_view> fields = SplitCommas(line);
  if (has_extra_fields) {
    if (fields.size() < 4) return false;
    // Drops fields 1 and 2, so "id,picture,3,1,0" becomes "id,1,0".
    fields.erase(fields.begin() + 1, fields.begin() + 3);
  }
  if (!fields.empty() && fields.back().empty()) fields.pop_back();  // trailing comma
  const std::size_t cells = fields.size() - 1;
  const int size = static_cast<int>(std::lround(std::sqrt(static_cast<double>(cells))));
  // Accepts only boards of side 5, 10, 15 or 20. With 99 cells the root rounds to 10, but 100 !=
  // 99 rejects the line.
  if (size * size != static_cast<int>(cells) || size % 5 != 0 || size < 5 || size > 20) {
    return false;
  }
  std::vector<int> values;
  values.reserve(cells);
  for (std::size_t i = 1; i < fields.size(); ++i) {
    if (fields[i] != "0" && fields[i] != "1") return false;
    values.push_back(fields[i] == "1");
  }
  // out is written only after all checks, so a rejected line leaves it unchanged.
  out.id = std::string(fields[0]);
  out.size = size;
  out.puzzle = PuzzleFromBitmap(BitmapFromColumnMajor(size, values));
  return true;
}

std::vector<LevelPuzzle> ReadLevelFolder(const std::filesystem::path& folder) {
  std::vector<LevelPuzzle> levels;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the level order the same between runs.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    // Splits files that use a lone carriage return, and keeps one from sticking to the last cell,
    // where "1\r" would be rejected.
    std::replace(content.begin(), content.end(), '\r', '\n');
    std::istringstream lines(content);
    std::string line;
    const bool extra = HasExtraFields(file);
    while (std::getline(lines, line)) {
      LevelPuzzle level;
      level.file = file.filename().string();
      if (ParseLevelLine(line, extra, level)) levels.push_back(std::move(level));
    }
  }
  return levels;
}

}  // namespace solver::bench
