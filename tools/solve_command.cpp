/*
 * Solves puzzles given as clues or as level lines and prints what the solver finds. The input text
 * comes from the arguments or from standard input, and its look decides the path: clue text is one
 * puzzle, anything else is read line by line as levels. Both paths end in SolveAndPrint, whose
 * result sets the exit code. A level line already holds its picture, but only the clues derived
 * from it reach the solver, so the printed solution is worked out afresh.
 */
#include <istream>
#include <iterator>
#include <ostream>

#include "model/level_reader.h"
#include "solver/check.h"
#include "tools/clue_text.h"
#include "tools/commands.h"
#include "tools/pack_catalog.h"
#include "tools/text_lines.h"

namespace levels_tool {

namespace {

constexpr const char* kSolveHelp = R"(usage: nonogram-levels solve [--pack PACK] [PUZZLE...]

Solves puzzles and prints the solution, '#' filled and '.' empty, row 0 at the top. With
no PUZZLE arguments the puzzle is read from standard input ("-" also means standard
input). A puzzle is either
  - level lines, one per line: ID,cells... with the cells column by column, each column
    top to bottom, "1" filled and "0" empty; lines with the two extra fields of packs 1
    to 7 (ID,name,grade,cells...) are recognised, or force the form with --pack; or
  - clues, one line of rows and one of columns, lines separated by '/', the runs of a line
    by spaces in reading order (rows left to right, columns top to bottom), 0 or nothing
    for an empty line:
        rows: 1 1/5/5/3/1
        cols: 2/4/4/4/2
    Arguments are joined by newlines, so  solve "rows: 1/1" "cols: 1/1"  works too.
Says when a puzzle has no solution, or prints two solutions when it has more than one.
Exit code 0 when every puzzle has exactly one solution, 1 otherwise, 2 on bad input.
  --pack PACK  read level lines as lines of this pack (levels, levelpack3, pack3 or 3)
)";

// Rows form the outer loop because text is printed row by row, although At takes the column first.
void PrintBitmap(const solver::Bitmap& bitmap, std::ostream& out) {
  for (int r = 0; r < bitmap.height; ++r) {
    std::string row;
    for (int c = 0; c < bitmap.width; ++c) row += bitmap.At(c, r) != 0 ? '#' : '.';
    out << row << '\n';
  }
}

// Prints the verdict; true when the puzzle has exactly one solution.
bool SolveAndPrint(const solver::Puzzle& puzzle, std::ostream& out, std::ostream& err) {
  const solver::CheckResult result = solver::CheckPuzzle(puzzle);
  switch (result.verdict) {
    case solver::Verdict::Unique: {
      const solver::Difficulty& d = result.difficulty;
      out << "unique solution, " << puzzle.width << "x" << puzzle.height << ", "
          << (d.line_solvable ? "line logic finishes it" : "needs guessing beyond line logic")
          << " (passes " << d.passes << ", line solves " << d.line_solves << ", score " << d.score
          << ")\n";
      PrintBitmap(result.solutions.at(0), out);
      return true;
    }
    case solver::Verdict::Multiple:
      out << "not unique: more than one solution; two of them:\n";
      PrintBitmap(result.solutions.at(0), out);
      out << '\n';
      PrintBitmap(result.solutions.at(1), out);
      return false;
    case solver::Verdict::NoSolution:
      out << "no solution\n";
      return false;
    case solver::Verdict::Undecided:
      out << "undecided: the search budget ran out after " << result.nodes << " nodes\n";
      return false;
    case solver::Verdict::Invalid:
      err << "solve: invalid puzzle: " << result.problem << "\n";
      return false;
  }
  // Reached only if the verdict holds a value with no case above, which then counts as not unique.
  return false;
}

// With a pack given, only that pack's form is tried. Otherwise the plain form goes first and the
// form with the two extra fields second. When both fail, the caller gets the reason from the plain
// form, and the second reason is dropped.
std::optional<model::ParsedLevel> ParseAnyLevelLine(std::string_view line,
                                                    std::optional<model::PackType> pack,
                                                    model::SkipReason& reason) {
  if (pack) return model::ParseLevelLine(line, *pack, &reason);
  if (auto level = model::ParseLevelLine(line, model::PackType::Original, &reason)) return level;
  model::SkipReason with_extras_reason{};
  if (auto level = model::ParseLevelLine(line, model::PackType::PlayerPack1, &with_extras_reason)) {
    return level;
  }
  return std::nullopt;
}

}  // namespace

int RunSolveCommand(const std::vector<std::string>& args, const CommandContext& context) {
  std::ostream& out = *context.out;
  std::ostream& err = *context.err;
  OptionSet accepted{{"--pack"}, {"--help"}};
  ParsedArgs parsed;
  std::string error;
  if (!ParseArgs(args, accepted, parsed, error)) {
    err << "solve: " << error << "\n" << kSolveHelp;
    return kExitUsage;
  }
  if (parsed.Has("--help")) {
    out << kSolveHelp;
    return kExitOk;
  }
  std::optional<model::PackType> pack;
  if (parsed.HasValue("--pack")) {
    const std::string name = parsed.Value("--pack");
    std::optional<PackInfo> info = FindPack(name);
    if (!info) {
      err << "solve: unknown pack \"" << name << "\"\n";
      return kExitUsage;
    }
    // The cast relies on the catalog's pack numbers being the same as the PackType values;
    // renumbering one side alone would make lines parse in the wrong form.
    pack = static_cast<model::PackType>(info->number);
  }

  std::string text;
  // "-" means standard input only as the sole argument; next to others it is taken as puzzle text.
  // The label chosen here also selects the reading branch below and appears in error messages.
  const std::string source =
      parsed.positional.empty() || parsed.positional == std::vector<std::string>{"-"}
          ? "<stdin>"
          : "<arguments>";
  if (source == "<stdin>") {
    text.assign(std::istreambuf_iterator<char>(*context.in), std::istreambuf_iterator<char>());
  } else {
    // Each argument becomes a line of its own, so "rows: 1/1" "cols: 1/1" turns into the two lines
    // the clue parser needs, and several level lines can be passed at once.
    for (const std::string& arg : parsed.positional) text += arg + "\n";
  }

  if (LooksLikeClueText(text)) {
    solver::Puzzle puzzle;
    if (!ParseClueText(text, puzzle, error)) {
      err << "solve: " << source << ": " << error << "\n";
      return kExitUsage;
    }
    // Checking here makes clues that cannot form a puzzle end as bad input, with the usage exit
    // code, before the solver is asked for a verdict.
    if (std::string problem = solver::ValidatePuzzle(puzzle); !problem.empty()) {
      err << "solve: " << source << ": " << problem << "\n";
      return kExitUsage;
    }
    return SolveAndPrint(puzzle, out, err) ? kExitOk : kExitFailed;
  }

  int puzzles = 0;
  bool all_unique = true;
  for (const TextLine& line : SplitLinesKeepingEndings(text)) {
    // Blank lines are skipped but keep their place in the numbering, so error messages still point
    // at the right line of the input.
    if (line.content.empty()) continue;
    model::SkipReason reason{};
    std::optional<model::ParsedLevel> level = ParseAnyLevelLine(line.content, pack, reason);
    if (!level) {
      err << "solve: " << source << ":" << line.number
          << ": not a level line: " << model::SkipReasonText(reason) << "\n";
      // A bad line ends the run at once; the puzzles before it have already been solved and
      // printed.
      return kExitUsage;
    }
    if (puzzles > 0) out << '\n';
    out << level->ID() << ": ";
    const std::vector<int>& cells = level->Data->Cells();
    const solver::Bitmap picture = solver::BitmapFromColumnMajor(level->Size, cells);
    // SolveAndPrint stands on the left of && so that it runs for every level. The other way round,
    // the first puzzle without a unique solution would keep all later ones from being solved.
    all_unique = SolveAndPrint(solver::PuzzleFromBitmap(picture), out, err) && all_unique;
    ++puzzles;
  }
  if (puzzles == 0) {
    err << "solve: no puzzle given\n" << kSolveHelp;
    return kExitUsage;
  }
  return all_unique ? kExitOk : kExitFailed;
}

}  // namespace levels_tool
