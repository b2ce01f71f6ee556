/*
 * Runs the import command from arguments to written puzzles. ParseOptions fills Options, then
 * RunImport gathers requests from the list file and the command line, and collects the grids that
 * must not be repeated. Each request is loaded as coverage, converted, checked against the grids
 * and names taken so far, and appended to a buffer. Output is written after the loop, so usage,
 * list and exclude errors return before an output file is touched. A rejected picture does not
 * stop the run but changes the exit status.
 */
#include "import_command.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "conversion.h"
#include "pics_block.h"
#include "picture_sources.h"
#include "request_list.h"

namespace nonogram::import {
namespace {

constexpr const char* kUsage =
    "usage: nonogram-levels import --size N [options] [INPUT...]\n"
    "Turns pictures into candidate puzzles and writes them as .pics blocks.\n"
    "INPUT is FILE.svg, FILE.png (pixel art, kept at its own grid) or SET:ICON.\n"
    "  --size N            board side, 5..30 (required)\n"
    "  --set NAME=PATH     a picture set: an Iconify JSON file or a folder of\n"
    "                      NAME.svg / NAME.png files (repeatable)\n"
    "  --list FILE         requests, one per line: SET:ICON or a path, then\n"
    "                      optional t=0.5,0.4 name=NAME grid=UNITS margin=CELLS\n"
    "  --thresholds LIST   coverage thresholds to try (default 0.5,0.4,0.35)\n"
    "  --flips K           cells repair may flip when line logic stalls (default 3)\n"
    "  --render PX         pixels a vector picture is drawn at (default 480)\n"
    "  --name NAME         puzzle name for a single INPUT\n"
    "  --exclude FILE      a .pics file whose grids must not be repeated (repeatable)\n"
    "  --limit N           stop after N pictures converted (later requests are spares)\n"
    "  --out FILE          write the blocks to FILE instead of stdout\n"
    "  --sheet FILE.png    also draw every candidate, rejected ones in red\n"
    "Exit status: 0 all converted, 1 some rejected, 2 usage or input error.\n";

// Holds the defaults that ParseOptions overwrites. A size of 0 means that --size has not been
// given, and the sources member collects the --set registrations as they are parsed.
struct Options {
  int size = 0;
  std::vector<float> thresholds{0.5f, 0.4f, 0.35f};
  int flips = 3;
  int render = 480;
  int limit = 0;  // 0: no limit
  std::string name;
  std::string out;
  std::string sheet;
  std::string list;
  std::vector<std::string> exclude;
  std::vector<std::string> inputs;
  PictureSources sources;
};

// An empty file gives an empty string, so callers can tell it from one that cannot be opened.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The grids of a .pics file of side `size`: every run of `size` lines made of
// '#' and '.' only. Enough to avoid repeats; the file's checker judges the rest.
std::vector<std::string> GridsOf(const std::string& text, int size) {
  std::vector<std::string> grids;
  std::string grid;
  int rows = 0;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // getline leaves the '\r' of a CRLF file in place, which would make each row one character too
    // long to match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool row =
        static_cast<int>(line.size()) == size && line.find_first_not_of("#.") == std::string::npos;
    // A line that is not a row drops the partial grid. At size 5, seven rows followed by a blank
    // line give one grid from the first five, and the other two are discarded.
    if (!row) {
      grid.clear();
      rows = 0;
      continue;
    }
    grid += line;
    // Counting starts again after each full grid, so two grids with no line between them are still
    // both found.
    if (++rows == size) {
      grids.push_back(grid);
      grid.clear();
      rows = 0;
    }
  }
  return grids;
}

// A grid as its rows written out, the form repeats are compared in.
std::string Key(const solver::Bitmap& grid, bool mirrored = false) {
  // Cells start empty and the filled ones are marked in row order, matching the strings GridsOf
  // builds, so the two can be compared directly. Mirroring flips each row left to right: "##."
  // becomes ".##".
  std::string key(grid.cells.size(), '.');
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      if (grid.At(mirrored ? grid.width - 1 - x : x, y)) key[grid.Index(x, y)] = '#';
    }
  }
  return key;
}

// Returns 0 when parsed, 2 (after printing why) otherwise.
int ParseOptions(int argc, char** argv, Options& options, bool& help) {
  auto fail = [](const std::string& why) {
    std::cerr << "import: " << why << "\n" << kUsage;
    return 2;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the argument after the option and advances i, so the loop does not read it again as an
    // option or input. It returns false when the option is the last argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      // Help returns at once, before the checks for required options, so it works without --size.
      // A bad option placed before it is still reported first.
      help = true;
      return 0;
    } else if (arg == "--size") {
      if (!value(v) || !ParseInt(v, 5, 30, options.size))
        return fail("--size needs a number 5..30");
    } else if (arg == "--thresholds") {
      if (!value(v) || !ParseThresholds(v, options.thresholds))
        return fail("--thresholds needs numbers in (0,1]");
    } else if (arg == "--flips") {
      if (!value(v) || !ParseInt(v, 0, 20, options.flips))
        return fail("--flips needs a number 0..20");
    } else if (arg == "--render") {
      if (!value(v) || !ParseInt(v, 32, 4096, options.render))
        return fail("--render needs a number 32..4096");
    } else if (arg == "--limit") {
      if (!value(v) || !ParseInt(v, 1, 100000, options.limit))
        return fail("--limit needs a positive number");
    } else if (arg == "--set") {
      // A missing value becomes npos and shares the error for a missing '='. The split is at the
      // first '=', so a=b=c registers set a with path b=c, and an empty name or path is refused.
      const std::size_t eq = value(v) ? v.find('=') : std::string::npos;
      if (eq == std::string::npos || eq == 0 || eq + 1 == v.size())
        return fail("--set needs NAME=PATH");
      options.sources.Add(v.substr(0, eq), v.substr(eq + 1));
    } else if (arg == "--list") {
      if (!value(options.list)) return fail("--list needs a file");
    } else if (arg == "--name") {
      if (!value(options.name)) return fail("--name needs a name");
    } else if (arg == "--exclude") {
      if (!value(v)) return fail("--exclude needs a file");
      options.exclude.push_back(v);
    } else if (arg == "--out") {
      if (!value(options.out)) return fail("--out needs a file");
    } else if (arg == "--sheet") {
      if (!value(options.sheet)) return fail("--sheet needs a file");
    } else if (!arg.empty() && arg[0] == '-') {
      return fail("unknown option " + arg);
    } else {
      // Whatever does not begin with a dash is an input, kept in the order given.
      options.inputs.push_back(arg);
    }
  }
  if (options.size == 0) return fail("--size is required");
  if (options.inputs.empty() && options.list.empty()) return fail("nothing to import");
  if (!options.name.empty() && options.inputs.size() + (options.list.empty() ? 0 : 1) != 1) {
    return fail("--name needs exactly one INPUT");
  }
  return 0;
}

std::string Note(const PictureRequest& request, const Conversion& conversion) {
  // The buffer has room for the longest usual text, such as " (threshold 0.35, 3 cells flipped)",
  // and snprintf cuts off anything longer instead of overrunning it.
  char detail[64];
  if (conversion.flips > 0) {
    std::snprintf(detail, sizeof detail, " (threshold %.2f, %d cell%s flipped)",
                  conversion.threshold, conversion.flips, conversion.flips == 1 ? "" : "s");
  } else {
    std::snprintf(detail, sizeof detail, " (threshold %.2f)", conversion.threshold);
  }
  return PictureSources::Origin(request) + (request.pixel_grid > 0 ? " pixel grid" : "") + detail;
}

}  // namespace

int RunImport(int argc, char** argv) {
  Options options;
  bool help = false;
  if (const int status = ParseOptions(argc, argv, options, help); status != 0) return status;
  if (help) {
    std::cout << kUsage;
    return 0;
  }
  // Has to happen before the first Load call, which reads render_pixels for vector pictures.
  options.sources.render_pixels = options.render;

  std::vector<PictureRequest> requests;
  if (!options.list.empty()) {
    const auto text = ReadFile(options.list);
    if (!text) {
      std::cerr << "import: " << options.list << ": cannot open\n";
      return 2;
    }
    RequestList list = ParseRequestList(*text);
    // Every problem in the list is printed before giving up, so a list can be corrected in one go.
    for (const auto& problem : list.problems) {
      std::cerr << options.list << ":" << problem.line << ": " << problem.message << "\n";
    }
    if (!list.problems.empty()) return 2;
    requests = std::move(list.requests);
  }
  for (const std::string& input : options.inputs) {
    // A command-line input goes through the same parser as a list file, so both accept the same
    // form. It must yield exactly one request.
    RequestList one = ParseRequestList(input);
    if (!one.problems.empty() || one.requests.size() != 1) {
      std::cerr << "import: bad input \"" << input << "\"\n";
      return 2;
    }
    one.requests[0].line = 0;
    requests.push_back(std::move(one.requests[0]));
  }
  if (!options.name.empty()) requests[0].name = options.name;

  // Seeded with the excluded grids and extended by each accepted one, so a single lookup covers
  // repeats of older files and repeats within this run.
  std::set<std::string> used;
  for (const std::string& path : options.exclude) {
    const auto text = ReadFile(path);
    if (!text) {
      std::cerr << "import: " << path << ": cannot open\n";
      return 2;
    }
    // GridsOf is given this run's board size, as a grid of another size could not match a new one.
    for (auto& grid : GridsOf(*text, options.size)) used.insert(std::move(grid));
  }

  std::ostringstream blocks;
  std::vector<SheetEntry> sheet;
  std::set<std::string> names;
  int rejected = 0;
  int accepted = 0;
  for (const PictureRequest& request : requests) {
    // The limit counts accepted pictures, not attempts. With a limit of 2 and the first request
    // rejected, the third is still tried.
    if (options.limit > 0 && accepted >= options.limit) break;
    const std::string where = (request.line > 0 ? options.list + ":" + std::to_string(request.line)
                                                : std::string("import")) +
                              ": " + PictureSources::Origin(request);
    std::string name = request.name.empty() ? PictureNameFrom(request.icon) : request.name;
    std::string error;
    const auto coverage = options.sources.Load(request, options.size, &error);
    // A picture that fails to load has no grid to draw, so it counts as rejected but gets no sheet
    // entry.
    if (!coverage) {
      std::cerr << where << ": " << error << "\n";
      ++rejected;
      continue;
    }
    ConversionOptions conversion_options;
    // A request's own thresholds replace the command's list as a whole; the two are not merged.
    conversion_options.thresholds =
        request.thresholds.empty() ? options.thresholds : request.thresholds;
    conversion_options.max_flips = options.flips;
    Conversion conversion = Convert(*coverage, conversion_options);
    // The duplicate checks apply to successful conversions, so an earlier rejection reason is
    // kept. Testing both the new grid and its mirror is enough with unmirrored keys stored,
    // because mirroring twice gives the original back.
    if (conversion.accepted) {
      if (used.contains(Key(conversion.grid))) {
        conversion.accepted = false;
        conversion.rejection = "grid already used";
      } else if (used.contains(Key(conversion.grid, true))) {
        conversion.accepted = false;
        conversion.rejection = "mirror of a grid already used";
      } else if (names.contains(name)) {
        conversion.accepted = false;
        conversion.rejection = "name \"" + name + "\" already used";
      }
    }
    // Added after the duplicate checks, so the flag holds the final verdict and the sheet includes
    // rejected candidates too.
    sheet.push_back({name, conversion.grid, conversion.accepted});
    if (!conversion.accepted) {
      std::cerr << where << ": rejected: " << conversion.rejection << "\n";
      ++rejected;
      continue;
    }
    // Grids and names are reserved on acceptance only. A rejected picture leaves its name free for
    // a later request.
    used.insert(Key(conversion.grid));
    names.insert(name);
    // Puts a blank line between blocks but none before the first or after the last.
    if (accepted++ > 0) blocks << "\n";
    blocks << FormatPicsBlock(name, Note(request, conversion), conversion.grid);
  }

  if (options.out.empty()) {
    std::cout << blocks.str();
  } else {
    // The file gets a heading naming its list, if there was one; stdout receives the bare blocks.
    std::ofstream out(options.out, std::ios::binary | std::ios::trunc);
    out << "# Converted by `nonogram-levels import`"
        << (options.list.empty() ? std::string() : " from " + options.list)
        << "; rebuild rather than edit.\n\n"
        << blocks.str();
    // Flushing pushes buffered text out so that a write error shows here. A failed open is caught
    // as well, since the stream is already in a failed state.
    if (!out.flush()) {
      std::cerr << "import: " << options.out << ": cannot write\n";
      return 2;
    }
  }
  // With no entries, for instance when every picture failed to load, no sheet is attempted and
  // that is not an error.
  if (!options.sheet.empty() && !sheet.empty() && !WriteContactSheet(options.sheet, sheet)) {
    std::cerr << "import: " << options.sheet << ": cannot write\n";
    return 2;
  }
  std::cerr << "import: " << accepted << " converted, " << rejected << " rejected\n";
  // Requests left over once the limit is reached are not counted as rejected, so they do not
  // affect the status.
  return rejected == 0 ? 0 : 1;
}

}  // namespace nonogram::import

int RunImportCommand(int argc, char** argv) {
  return nonogram::import::RunImport(argc, argv);
}
