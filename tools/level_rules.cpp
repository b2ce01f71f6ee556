/*
 * Checks a loaded level set against the level rules, formats findings as text and reads the option
 * for minimum counts. CheckLevelSet builds a Checker whose Run walks the packs in set order and
 * their levels in stored order, then appends the likeness findings. Two maps shared by all packs
 * remember the first holder of an identifier and of a grid, so the walk order decides which of two
 * twins gets the finding.
 */
#include "tools/level_rules.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "tools/likeness_rules.h"
#include "tools/preference_keys.h"
#include "tools/puzzle_check.h"

namespace levels_tool {

std::string FormatFinding(const Finding& finding) {
  std::string text = finding.file;
  if (finding.line != 0) text += ":" + std::to_string(finding.line);
  text += finding.severity == Severity::Error ? ": error: " : ": warning: ";
  text += finding.message;
  return text;
}

namespace {

// Maps 5, 10, 15 and 20 to 0 to 3, for example 15 / 5 - 1 = 2. A size below 5 would wrap to a huge
// index, so callers must pass a supported size.
std::size_t SizeIndex(int size) {
  return static_cast<std::size_t>(size / 5 - 1);
}

std::string Percent(double share) {
  std::ostringstream text;
  text.precision(1);
  text << std::fixed << share * 100.0 << " %";
  return text.str();
}

// Remembers where an identifier or grid was first met, so that a later repeat can point back to
// it.
struct Place {
  std::string file;
  std::size_t line = 0;
  std::string id;

  std::string Where() const { return file + ":" + std::to_string(line); }
  std::string Describe() const { return "\"" + id + "\" (" + Where() + ")"; }
};

// Good for one Run: the findings are moved out at the end while the maps stay filled. It keeps
// references to the set and the options, so both must outlive it.
class Checker {
 public:
  Checker(const LevelSet& set, const RuleOptions& options) : set_(set), options_(options) {}

  std::vector<Finding> Run() {
    for (const LoadedPack& pack : set_.packs) CheckPack(pack);
    for (Finding& finding : CheckLikeness(set_)) findings_.push_back(std::move(finding));
    return std::move(findings_);
  }

 private:
  void Add(Severity severity, const std::string& file, std::size_t line, std::string message) {
    findings_.push_back({severity, file, line, std::move(message)});
  }

  void CheckPack(const LoadedPack& pack) {
    // There is no return here: a pack that was not found goes on to CheckMinimums and also gets a
    // finding for each size with a minimum above zero.
    if (!pack.found) {
      Add(Severity::Error, pack.path, 0, "levels not found or not readable");
    }
    if (pack.byte_order_mark) {
      Add(Severity::Warning, pack.path, 1,
          "the file starts with a UTF-8 byte-order mark (the game skips it; better saved "
          "without one)");
    }
    for (const SkippedLine& skipped : pack.skipped) {
      std::string shown =
          skipped.text.size() > 40 ? skipped.text.substr(0, 40) + "..." : skipped.text;
      Add(Severity::Error, pack.path, skipped.line,
          std::string("the game skips this line: ") + model::SkipReasonText(skipped.reason) +
              (shown.empty() ? std::string(" (empty line)") : " (\"" + shown + "\")"));
    }
    for (const LoadedLevel& level : pack.levels) CheckLevel(pack, level);
    CheckMinimums(pack);
  }

  void CheckLevel(const LoadedPack& pack, const LoadedLevel& loaded) {
    const model::ParsedLevel& level = loaded.level;
    const std::string id(level.ID());
    const Place here{pack.path, loaded.line, id};

    if (id.empty()) Add(Severity::Error, pack.path, loaded.line, "empty level identifier");
    if (id.find(',') != std::string::npos) {
      Add(Severity::Error, pack.path, loaded.line, "identifier \"" + id + "\" contains a comma");
    }
    if (const std::size_t surplus = model::SurplusCellCount(level); surplus > 0) {
      Add(Severity::Error, pack.path, loaded.line,
          "level \"" + id + "\" has " + std::to_string(surplus) + " cell(s) beyond its " +
              std::to_string(level.Size) + "x" + std::to_string(level.Size) +
              " grid (the game ignores them)");
    }
    if (IsGamePreferenceKey(id)) {
      Add(Severity::Error, pack.path, loaded.line,
          "identifier \"" + id + "\" is one of the game's preference keys");
    }
    // emplace leaves an existing entry alone, so a third use of an identifier also points to the
    // first one.
    if (auto [it, fresh] = ids_.emplace(id, here); !fresh) {
      Add(Severity::Error, pack.path, loaded.line,
          "identifier \"" + id + "\" is already used at " + it->second.Where());
    }

    const int size = level.Size;
    SquarePicture picture(size);
    for (int c = 0; c < size; ++c) {
      for (int r = 0; r < size; ++r) picture.Set(c, r, (*level.Data)(c, r) != 0);
    }
    CheckCellTexts(pack, loaded, id);

    const double fill = picture.FillRatio();
    if (fill < options_.min_fill || fill > options_.max_fill) {
      Add(Severity::Error, pack.path, loaded.line,
          "level \"" + id + "\" is " + Percent(fill) + " filled; allowed " +
              Percent(options_.min_fill) + " to " + Percent(options_.max_fill));
    }

    // The grid is stored before the mirror lookup. A picture that equals its own mirror image
    // would therefore find itself, which is why the mirror is compared with the picture first. An
    // exact repeat skips the mirror test and gets one finding.
    if (auto [it, fresh] = grids_.emplace(picture, here); !fresh) {
      Add(Severity::Error, pack.path, loaded.line,
          "level \"" + id + "\" repeats the grid of " + it->second.Describe());
    } else {
      const SquarePicture mirror = picture.MirroredLeftRight();
      if (mirror != picture) {
        if (auto found = grids_.find(mirror); found != grids_.end()) {
          Add(Severity::Warning, pack.path, loaded.line,
              "level \"" + id + "\" is the mirror image of " + found->second.Describe());
        }
      }
    }

    const PuzzleVerdict verdict = JudgePuzzle(picture);
    if (!verdict.line_solvable) {
      Add(Severity::Error, pack.path, loaded.line, "level \"" + id + "\" " + verdict.problem);
    }
  }

  // The game reads any integer ("01", "-3", "7"), but the format is "0" and "1" only, so
  // anything else is a typing or tooling slip.
  void CheckCellTexts(const LoadedPack& pack, const LoadedLevel& loaded, const std::string& id) {
    // Cuts off the identifier and its comma. The min matters for a line that ends with the
    // identifier, since remove_prefix must not go past the end of the view.
    std::string_view cells = loaded.level.RawData;
    cells.remove_prefix(std::min(cells.size(), loaded.level.IdLength + 1));
    const std::size_t expected = static_cast<std::size_t>(loaded.level.Size * loaded.level.Size);
    std::size_t index = 0;
    // Stops after Size * Size fields; surplus cells have their own finding. It also stops at the
    // first bad field, so a level written wrongly throughout gives one message. With the fields
    // 0,1,x the index is 2 and the message names cell 3.
    for (std::size_t start = 0; index < expected; ++index) {
      std::size_t comma = cells.find(',', start);
      std::string_view field = cells.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      if (field != "0" && field != "1") {
        Add(Severity::Error, pack.path, loaded.line,
            "level \"" + id + "\" has cell " + std::to_string(index + 1) + " written as \"" +
                std::string(field) + "\"; use 0 or 1");
        return;
      }
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }

  void CheckMinimums(const LoadedPack& pack) {
    // Uses find rather than [], because the options are const and a pack without an entry has no
    // minimums.
    auto wanted = options_.minimums.find(pack.info.number);
    if (wanted == options_.minimums.end()) return;
    for (int size : kSizes) {
      const int need = wanted->second[SizeIndex(size)];
      const int have = pack.CountOfSize(size);
      if (have < need) {
        Add(Severity::Error, pack.path, 0,
            std::to_string(have) + " levels of " + std::to_string(size) + "x" +
                std::to_string(size) + ", at least " + std::to_string(need) + " wanted");
      }
    }
  }

  const LevelSet& set_;
  const RuleOptions& options_;
  std::vector<Finding> findings_;
  // Both maps live as long as the checker, which makes repeats visible between packs as well as
  // inside one.
  std::map<std::string, Place> ids_;
  std::map<SquarePicture, Place> grids_;
};

// The whole text must be a number: "5x" fails because the parse ends early, an empty text because
// there is nothing to parse, and "-1" because of the sign test.
bool ParseCount(std::string_view text, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size() && value >= 0;
}

}  // namespace

std::vector<Finding> CheckLevelSet(const LevelSet& set, const RuleOptions& options) {
  return Checker(set, options).Run();
}

// The map is changed after everything has parsed, so a bad option leaves it as it was. Later calls
// replace the values of the packs they name: "all:10" followed by "pack3:4" leaves pack 3 at 4 and
// the others at 10.
bool ParseMinimumsOption(const std::string& text, std::map<int, SizeMinimums>& minimums,
                         std::string& error) {
  std::string_view counts = text;
  std::vector<int> packs;
  if (std::size_t colon = counts.find(':'); colon != std::string_view::npos) {
    std::string_view target = counts.substr(0, colon);
    counts = counts.substr(colon + 1);
    if (target == "all") {
      for (int n = 0; n < kPackCount; ++n) packs.push_back(n);
    } else if (target == "numbered") {
      // Starts at 1, which leaves out pack 0.
      for (int n = 1; n < kPackCount; ++n) packs.push_back(n);
    } else if (std::optional<PackInfo> pack = FindPack(target)) {
      packs.push_back(pack->number);
    } else {
      error = "unknown pack \"" + std::string(target) + "\" in --min-per-size " + text;
      return false;
    }
  } else {
    for (int n = 0; n < kPackCount; ++n) packs.push_back(n);
  }

  SizeMinimums values{};
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    std::size_t slash = counts.find('/', start);
    // "8/6/4/2" gives four pieces. An empty piece, as in "8//4/2", is kept so that ParseCount can
    // refuse it instead of the sizes shifting.
    pieces.push_back(counts.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (pieces.size() != 1 && pieces.size() != 4) {
    error = "--min-per-size wants N or A/B/C/D (for 5/10/15/20), got " + text;
    return false;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // A single piece serves all four sizes, so "6" means the same as "6/6/6/6".
    if (!ParseCount(pieces[pieces.size() == 1 ? 0 : i], values[i])) {
      error = "--min-per-size wants non-negative counts, got " + text;
      return false;
    }
  }
  for (int pack : packs) minimums[pack] = values;
  return true;
}

}  // namespace levels_tool
