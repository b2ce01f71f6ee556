/*
 * Finds levels that would feel like repeats or plain boxes and turns them into warnings. One pass
 * over the packs gives each level a picture and a subject key and checks its shape; the stored
 * pictures are then compared in pairs, and the subjects are grouped by pack and by size. Pictures
 * are compared as bitsets on a padded canvas, so trying a turn, mirror or move takes one redraw
 * and one XOR. The order of levels in the set matters, because the earlier of two alike levels
 * counts as the original and the warning lands on a later one.
 */
#include "tools/likeness_rules.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace levels_tool {

namespace {

// A picture drawn onto a canvas one cell wider on every side, so a one-cell move keeps every
// cell. 22 x 22 holds the largest grid.
constexpr int kCanvasSide = 22;
using Canvas = std::bitset<kCanvasSide * kCanvasSide>;

// Bits of `transform`: 1 mirrors left to right, 2 top to bottom, 4 then swaps the axes, so 0 to 7
// cover the eight symmetries of a square. With n = 5 and transform 5, cell (0, 0) goes to (4, 0)
// and then to (0, 4). The size must be at most 20 and the moves at most one cell, or x would run
// past column 21 into the next canvas row.
Canvas Draw(const SquarePicture& picture, int transform, int dx, int dy) {
  Canvas canvas;
  const int n = picture.Size();
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (!picture.Filled(c, r)) continue;
      int x = c;
      int y = r;
      if (transform & 1) x = n - 1 - x;
      if (transform & 2) y = n - 1 - y;
      if (transform & 4) std::swap(x, y);
      canvas.set(static_cast<std::size_t>((y + 1 + dy) * kCanvasSide + (x + 1 + dx)));
    }
  }
  return canvas;
}

// Lowercases as it splits, so the table lookups ignore case. Repeated or outer separators give no
// empty words.
std::vector<std::string> SplitWords(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  for (char ch : name) {
    if (ch == '-' || ch == '_' || ch == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool AllDigits(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
  });
}

// One word per subject: the names players would take for the same thing.
const std::map<std::string, std::string>& Synonyms() {
  // Keys are single lowercase words, since lookup happens after splitting. A value may hold
  // several words, which are split again but not looked up again, so a value must already be in
  // its final form.
  static const std::map<std::string, std::string> table = {
      {"couch", "sofa"},
      {"armchair", "sofa"},
      {"cog", "gear"},
      {"purse", "handbag"},
      {"bag", "handbag"},
      {"home", "house"},
      {"cottage", "house"},
      {"fir", "tree"},
      {"evergreen", "tree"},
      {"television", "tv"},
      {"motorcycle", "motorbike"},
      {"popsicle", "ice-pop"},
      {"lolly", "pop"},
      {"trousers", "pants"},
      {"socks", "sock"},
      {"necktie", "tie"},
      {"mug", "cup"},
      {"tshirt", "shirt"},
      {"ufo", "saucer"},
      {"sailboat", "sail boat"},
      {"dice", "die"},
      {"notes", "note"},
      {"tortoise", "turtle"},
      {"earth", "globe"},
      {"automobile", "car"},
      {"puppy", "dog"},
      {"kitten", "cat"},
      {"bunny", "rabbit"},
      {"hare", "rabbit"},
      {"crescent", "moon"},
  };
  return table;
}

// Words that say which kind or state of a thing, not what it is.
const std::set<std::string>& Qualifiers() {
  // Matched after synonyms are folded, so a synonym's result can be a qualifier too: "mug" becomes
  // "cup", which is dropped beside another naming word.
  static const std::set<std::string> words = {
      "pine",  "oak",     "simple", "line",  "classic", "crew",    "steam",  "filament",
      "open",  "closed",  "high",   "hot",   "folded",  "chimney", "round",  "large",
      "small", "big",     "little", "happy", "flying",  "music",   "eighth", "sixteenth",
      "face",  "weather", "text",   "bite",  "five",    "six",     "cup",    "award",
  };
  return words;
}

std::string StripIdPrefix(std::string_view id) {
  // "o5-name" or "p12-10-name"
  std::size_t dash = id.find('-');
  if (dash == std::string_view::npos) return std::string(id);
  // The "p" form has a size between two hyphens: in "p12-10-cat" the second hyphen is at index 6
  // and the name starts at 7. With only one hyphen the text after it is used.
  if (!id.empty() && id[0] == 'p') {
    std::size_t second = id.find('-', dash + 1);
    if (second != std::string_view::npos) return std::string(id.substr(second + 1));
  }
  return std::string(id.substr(dash + 1));
}

// One appearance of a subject. `pack` holds the same path as `file` and serves as the grouping
// key.
struct Shown {
  std::string id;
  std::string file;
  std::size_t line = 0;
  std::string pack;
  int size = 0;

  std::string Where() const { return file + ":" + std::to_string(line); }
};

std::string ListIds(const std::vector<Shown>& places) {
  std::string text;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i != 0) text += ", ";
    text += "\"" + places[i].id + "\" (" + places[i].Where() + ")";
  }
  return text;
}

struct Entry {
  std::string file;
  std::size_t line = 0;
  std::string id;
  SquarePicture picture;
};

// The level must hold a grid of Size x Size; any non-zero cell counts as filled.
SquarePicture PictureOf(const model::ParsedLevel& level) {
  SquarePicture picture(level.Size);
  for (int c = 0; c < level.Size; ++c) {
    for (int r = 0; r < level.Size; ++r) picture.Set(c, r, (*level.Data)(c, r) != 0);
  }
  return picture;
}

std::string Percent(double share) {
  std::ostringstream text;
  text.precision(0);
  text << std::fixed << share * 100.0 << " %";
  return text.str();
}

}  // namespace

// Cells moved off the grid land on the canvas border, where `a` has nothing, and so count as
// different. Up to 8 x 9 = 72 drawings of `b` are tried. One filled cell in another place costs
// two: the cell it left and the cell it reached.
int LikenessDistance(const SquarePicture& a, const SquarePicture& b) {
  if (a.Size() != b.Size() || a.Size() + 2 > kCanvasSide) {
    return std::max(a.Size() * a.Size(), b.Size() * b.Size());
  }
  const Canvas base = Draw(a, 0, 0, 0);
  int best = a.Size() * a.Size();
  for (int transform = 0; transform < 8; ++transform) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int differ = static_cast<int>((base ^ Draw(b, transform, dx, dy)).count());
        best = std::min(best, differ);
        if (best == 0) return 0;
      }
    }
  }
  return best;
}

// The division drops the remainder: 225 / 50 gives 4 at 15x15, while 25 / 50 gives 0 at 5x5 and is
// raised to 2.
int NearRepeatDistance(int size) {
  return std::max(2, size * size / 50);
}

std::string PictureSubject(std::string_view id) {
  std::vector<std::string> words;
  for (std::string word : SplitWords(StripIdPrefix(id))) {
    // Numbers are dropped wherever they stand, not just at the end. A name made only of digits
    // gives an empty subject.
    if (AllDigits(word)) continue;
    if (auto it = Synonyms().find(word); it != Synonyms().end()) word = it->second;
    for (const std::string& part : SplitWords(word)) words.push_back(part);
  }
  // Drop qualifiers only while something else names the thing. A numeral or a letter is
  // named by every word: "number-five" and "number-six" are two subjects, not "number".
  const bool glyph = std::find(words.begin(), words.end(), "number") != words.end() ||
                     std::find(words.begin(), words.end(), "letter") != words.end();
  std::vector<std::string> kept;
  for (const std::string& word : words) {
    if (glyph || Qualifiers().count(word) == 0) kept.push_back(word);
  }
  // When every word is a qualifier they all stay, so "o5-hot-cup" keeps the subject "cup hot"
  // instead of becoming empty.
  if (kept.empty()) kept = words;
  // Sorting and removing duplicates makes the key independent of word order: "rocket-launch" and
  // "launch-rocket" match, and "puppy-dog" becomes "dog".
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  std::string subject;
  for (const std::string& word : kept) subject += (subject.empty() ? "" : " ") + word;
  return subject;
}

namespace {

struct Box {
  int width = 0;
  int height = 0;
  int filled = 0;
};

Box BoundingBox(const SquarePicture& picture) {
  const int n = picture.Size();
  int left = n, right = -1, top = n, bottom = -1, filled = 0;
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      if (!picture.Filled(c, r)) continue;
      ++filled;
      left = std::min(left, c);
      right = std::max(right, c);
      top = std::min(top, r);
      bottom = std::max(bottom, r);
    }
  }
  // Without this, the starting values of an empty picture would give a negative width and height.
  // The zero box also lets the fill calculation avoid dividing by zero.
  if (filled == 0) return {};
  return {right - left + 1, bottom - top + 1, filled};
}

}  // namespace

double BoundingBoxFill(const SquarePicture& picture) {
  const Box box = BoundingBox(picture);
  if (box.filled == 0) return 0.0;
  return static_cast<double>(box.filled) / static_cast<double>(box.width * box.height);
}

std::string BoxShapeProblem(const SquarePicture& picture) {
  // At 5x5 a filled box is often the clearest drawing there is (a window, a die).
  if (picture.Size() < 10) return {};
  const Box box = BoundingBox(picture);
  const double fill = BoundingBoxFill(picture);
  const int longer = std::max(box.width, box.height);
  const int shorter = std::min(box.width, box.height);
  // Whole-number form of "at least 2.5 times as long as wide": 10x4 passes with 20 >= 20, 9x4
  // fails with 18 >= 20. Tested before the solid rectangle, so a full 10x4 box is called a bar;
  // shapes filled 85 % up to 88 % are reported only when this long.
  if (fill >= 0.85 && longer * 2 >= shorter * 5) {
    return "is a lone bar (" + std::to_string(box.width) + "x" + std::to_string(box.height) + ", " +
           Percent(fill) + " filled)";
  }
  if (fill >= 0.88)
    return "fills " + Percent(fill) + " of its bounding box: a nearly solid rectangle";
  return {};
}

std::vector<Finding> CheckLikeness(const LevelSet& set) {
  std::vector<Finding> findings;
  std::vector<Entry> entries;
  std::map<std::string, std::vector<Shown>> subjects;
  std::vector<std::string> subject_order;
  for (const LoadedPack& pack : set.packs) {
    for (const LoadedLevel& loaded : pack.levels) {
      Entry entry{pack.path, loaded.line, std::string(loaded.level.ID()), PictureOf(loaded.level)};
      const std::string subject = PictureSubject(entry.id);
      auto& places = subjects[subject];
      // The map sorts by text, so first appearances are listed separately to keep the subject
      // warnings in load order.
      if (places.empty()) subject_order.push_back(subject);
      places.push_back({entry.id, entry.file, entry.line, pack.path, entry.picture.Size()});

      if (const std::string shape = BoxShapeProblem(entry.picture); !shape.empty()) {
        findings.push_back(
            {Severity::Warning, entry.file, entry.line, "level \"" + entry.id + "\" " + shape});
      }
      // `entry` is moved from here, so everything that reads it must come before.
      entries.push_back(std::move(entry));
    }
  }

  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& later = entries[i];
    // Looking only at earlier entries visits each pair once. A level close to several earlier ones
    // gets a warning for each.
    for (std::size_t j = 0; j < i; ++j) {
      const Entry& earlier = entries[j];
      if (earlier.picture.Size() != later.picture.Size()) continue;
      // Exact repeats and plain mirror images have their own findings.
      if (earlier.picture == later.picture ||
          earlier.picture == later.picture.MirroredLeftRight()) {
        continue;
      }
      // Moving and turning keep the cell count, so counts far apart are never near.
      const int limit = NearRepeatDistance(later.picture.Size());
      if (std::abs(earlier.picture.FilledCount() - later.picture.FilledCount()) > limit) {
        continue;
      }
      // The costly search runs last, after the cheap tests. Turned copies and top-to-bottom flips
      // were not skipped above, so they can show up here with distance 0.
      const int distance = LikenessDistance(earlier.picture, later.picture);
      if (distance <= limit) {
        findings.push_back({Severity::Warning, later.file, later.line,
                            "level \"" + later.id + "\" is " + std::to_string(distance) +
                                " cell(s) from \"" + earlier.id + "\" (" + earlier.file + ":" +
                                std::to_string(earlier.line) +
                                ") once turned, mirrored or moved a cell"});
      }
    }
  }

  // A subject met again in the same pack, or at the same size in another pack, feels like a
  // repeat; the same thing drawn at another size in another pack is a new puzzle, and keeping
  // the few things every player knows to one picture in 1,104 would leave only obscure ones.
  const auto report = [&](const std::string& subject, const std::vector<Shown>& group,
                          const std::string& where) {
    // Groups keep load order, so the warning points at the second showing while its text lists all
    // of them, the first included.
    if (group.size() < 2) return;
    findings.push_back({Severity::Warning, group[1].file, group[1].line,
                        "the subject \"" + subject + "\" is shown " + std::to_string(group.size()) +
                            " times " + where + ": " + ListIds(group)});
  };
  for (const std::string& subject : subject_order) {
    const std::vector<Shown>& places = subjects[subject];
    if (places.size() < 2) continue;
    std::map<std::string, std::vector<Shown>> by_pack;
    std::map<int, std::vector<Shown>> by_size;
    for (const Shown& place : places) {
      by_pack[place.pack].push_back(place);
      by_size[place.size].push_back(place);
    }
    for (const auto& [pack, group] : by_pack) report(subject, group, "in one pack");
    for (const auto& [size, group] : by_size) {
      // Pairs inside one pack were reported just above.
      std::map<std::string, int> packs;
      // Counts distinct packs, not levels. Two 5x5 cats in one pack stop here, but a third in
      // another pack lets the group through, and that warning then lists all three.
      for (const Shown& place : group) ++packs[place.pack];
      if (packs.size() < 2) continue;
      report(subject, group,
             "at " + std::to_string(size) + "x" + std::to_string(size) + " in different packs");
    }
  }
  return findings;
}

}  // namespace levels_tool
