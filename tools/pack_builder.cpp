/*
 * Turns picture sources into graded packs and writes a pack as text. BuildPacks makes two passes:
 * the first walks the files in pack and size order, drops pictures that break a rule and remembers
 * the accepted grids; the second sorts each pack and size by score, then gives out identifiers and
 * grades. A dropped picture becomes a finding and the build goes on. ReadPictureSources produces
 * the input BuildPacks takes, and FormatPackText takes one finished pack.
 */
#include "tools/pack_builder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "tools/file_io.h"
#include "tools/puzzle_check.h"

namespace levels_tool {

std::string LevelIdFor(const PackInfo& pack, int size, const std::string& picture_name) {
  const std::string prefix = pack.number == 0 ? "o" : "p" + std::to_string(pack.number) + "-";
  return prefix + std::to_string(size) + "-" + picture_name;
}

namespace {

// Maps 5, 10, 15 and 20 to 0, 1, 2 and 3. The size must have passed IsPuzzleSize: a size of 0
// would give -1, which wraps to a huge index.
std::size_t SizeIndex(int size) {
  return static_cast<std::size_t>(size / 5 - 1);
}

// A picture that passed the first pass. The pointer refers into the parsed files held by
// BuildPacks, so a candidate must not outlive that call.
struct Candidate {
  const SourcePicture* picture;
  std::string path;
  std::int64_t score;
};

std::string Percent(double share) {
  std::ostringstream text;
  text.precision(1);
  text << std::fixed << share * 100.0 << " %";
  return text.str();
}

}  // namespace

BuildOutcome BuildPacks(const std::vector<PictureSource>& sources) {
  BuildOutcome outcome;
  // Each pack gets an entry even without sources, so a pack number can index this vector directly.
  for (int n = 0; n < kPackCount; ++n) outcome.packs.push_back({PackByNumber(n), {}});

  // Parse everything first so the pictures outlive the candidates pointing at them.
  std::vector<const PictureSource*> ordered;
  for (const PictureSource& source : sources) {
    if (source.pack >= 0 && source.pack < kPackCount && IsPuzzleSize(source.size)) {
      ordered.push_back(&source);
    } else {
      outcome.findings.push_back(
          {Severity::Error, source.path, 0, "not a pack and size the game has"});
    }
  }
  // The order decides which of two equal grids is kept, as the earlier one wins. A stable sort
  // keeps sources with the same pack and size in the order given.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) {
    return a->pack != b->pack ? a->pack < b->pack : a->size < b->size;
  });
  std::vector<PictureFile> files;
  files.reserve(ordered.size());
  for (const PictureSource* source : ordered) {
    files.push_back(ParsePictureFile(source->text, source->size));
    for (const PictureFileProblem& problem : files.back().problems) {
      outcome.findings.push_back({Severity::Error, source->path, problem.line, problem.message});
    }
  }

  struct Place {
    std::string path;
    std::size_t line;
    std::string name;
  };
  // Shared by all packs, so a grid used in one pack is refused in the next. Only accepted pictures
  // enter it; a rejected one does not block a later copy.
  std::map<SquarePicture, Place> taken;
  std::map<std::pair<int, int>, std::vector<Candidate>> candidates;
  for (std::size_t f = 0; f < ordered.size(); ++f) {
    const PictureSource& source = *ordered[f];
    std::vector<const SourcePicture*> pictures;
    for (const SourcePicture& picture : files[f].pictures) pictures.push_back(&picture);
    // Sorting by name makes the result independent of the order of pictures inside the file.
    std::sort(pictures.begin(), pictures.end(),
              [](const auto* a, const auto* b) { return a->name < b->name; });

    std::vector<Candidate> accepted;
    for (const SourcePicture* picture : pictures) {
      auto reject = [&](const std::string& why) {
        outcome.findings.push_back({Severity::Error, source.path, picture->line,
                                    "picture \"" + picture->name + "\" " + why});
      };
      const double fill = picture->grid.FillRatio();
      // Both bounds are allowed. At 5x5, 3 filled cells (12 %) are too few and 4 (16 %) pass; 21
      // (84 %) pass and 22 (88 %) are too many.
      if (fill < 0.15 || fill > 0.85) {
        reject("is " + Percent(fill) + " filled; allowed 15.0 % to 85.0 %");
        continue;
      }
      if (auto it = taken.find(picture->grid); it != taken.end()) {
        reject("repeats \"" + it->second.name + "\" (" + it->second.path + ":" +
               std::to_string(it->second.line) + ")");
        continue;
      }
      const PuzzleVerdict verdict = JudgePuzzle(picture->grid);
      if (!verdict.line_solvable) {
        reject(verdict.problem);
        continue;
      }
      // A mirror image earns a warning but is still accepted. This lookup must come before the
      // picture itself is added to the map, or a symmetric picture would be reported as mirroring
      // itself.
      if (auto it = taken.find(picture->grid.MirroredLeftRight()); it != taken.end()) {
        outcome.findings.push_back({Severity::Warning, source.path, picture->line,
                                    "picture \"" + picture->name + "\" mirrors \"" +
                                        it->second.name + "\" (" + it->second.path + ":" +
                                        std::to_string(it->second.line) + ")"});
      }
      taken.emplace(picture->grid, Place{source.path, picture->line, picture->name});
      accepted.push_back({picture, source.path, verdict.difficulty.score});
    }

    std::vector<Candidate>& bucket = candidates[{source.pack, source.size}];
    // Appended rather than assigned, because several sources may share one pack and size.
    bucket.insert(bucket.end(), accepted.begin(), accepted.end());
  }

  std::set<std::string> ids;
  for (auto& [key, bucket] : candidates) {
    // Breaking ties by name keeps equal scores in a fixed order, which the grades below depend on.
    std::sort(bucket.begin(), bucket.end(), [](const Candidate& a, const Candidate& b) {
      return a.score != b.score ? a.score < b.score : a.picture->name < b.picture->name;
    });
    BuiltPack& pack = outcome.packs[static_cast<std::size_t>(key.first)];
    std::vector<BuiltLevel>& levels = pack.by_size[SizeIndex(key.second)];
    for (std::size_t i = 0; i < bucket.size(); ++i) {
      const Candidate& candidate = bucket[i];
      BuiltLevel level;
      level.id = LevelIdFor(pack.info, key.second, candidate.picture->name);
      // Names are unique only within one file, so two sources for the same pack and size can still
      // produce the same identifier. The first in difficulty order keeps it.
      if (!ids.insert(level.id).second) {
        outcome.findings.push_back({Severity::Error, candidate.path, candidate.picture->line,
                                    "picture \"" + candidate.picture->name +
                                        "\" gives the identifier \"" + level.id +
                                        "\" a second time"});
        continue;
      }
      level.name = candidate.picture->name;
      // Splits the sorted bucket into five nearly equal bands; multiplying before the integer
      // division keeps the fraction. With 12 candidates, positions 0 to 2 get grade 1, position 3
      // gets 15 / 12 + 1 = 2 and position 11 gets 55 / 12 + 1 = 5. With only 3, the grades are 1,
      // 2 and 4.
      level.grade = static_cast<int>(1 + (i * 5) / bucket.size());
      level.score = candidate.score;
      level.picture = candidate.picture->grid;
      levels.push_back(std::move(level));
    }
  }
  return outcome;
}

// Fields are joined without quoting, so none may hold a comma. The name rule in the picture parser
// ensures this for names and the identifiers built from them.
std::string FormatPackText(const BuiltPack& pack) {
  std::string text;
  for (const std::vector<BuiltLevel>& levels : pack.by_size) {
    for (const BuiltLevel& level : levels) {
      text += level.id;
      if (pack.info.has_extra_fields) {
        text += ',';
        text += level.name;
        text += ',';
        text += std::to_string(level.grade);
      }
      text += ',';
      text += level.picture.ToLevelCells();
      text += '\n';
    }
  }
  return text;
}

std::vector<PictureSource> ReadPictureSources(const std::string& folder) {
  std::vector<PictureSource> sources;
  for (int n = 0; n < kPackCount; ++n) {
    const PackInfo& pack = PackByNumber(n);
    for (int size : kSizes) {
      const std::string path =
          folder + "/" + std::string(pack.picture_folder) + "/" + std::to_string(size) + ".pics";
      std::optional<std::string> text = ReadWholeFile(path);
      if (!text) continue;
      sources.push_back({n, size, path, std::move(*text)});
    }
  }
  return sources;
}

}  // namespace levels_tool
