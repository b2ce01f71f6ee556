/*
 * Parses picture source text line by line into pictures and problems. Run looks for headers
 * between pictures and hands each one to ReadPicture, which reads the rows and returns the index
 * where Run continues. Errors are collected rather than thrown, and a picture is kept only if none
 * of its checks failed. The names seen so far are shared across the file to catch repeats.
 */
#include "tools/picture_file.h"

#include <set>

#include "tools/text_lines.h"

namespace levels_tool {

// Allows ASCII letters and digits only, whatever the locale. Commas and spaces are excluded, which
// the comma-separated pack text relies on.
bool IsValidPictureName(std::string_view name) {
  if (name.empty()) return false;
  for (char ch : name) {
    bool ok = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-';
    if (!ok) return false;
  }
  return true;
}

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsBlank(std::string_view line) {
  return Trim(line).empty();
}

bool IsComment(std::string_view line) {
  return !line.empty() && line.front() == '#';
}

// A row of the grid may also start with '#', so comments are only recognised between
// pictures, never inside the S rows of one.
class Parser {
 public:
  Parser(std::string_view text, int size) : lines_(SplitLinesKeepingEndings(text)), size_(size) {}

  PictureFile Run() {
    // A UTF-8 byte order mark would otherwise hide the first header.
    if (!lines_.empty() && lines_[0].content.starts_with("\xEF\xBB\xBF")) {
      lines_[0].content.remove_prefix(3);
    }
    std::size_t i = 0;
    while (i < lines_.size()) {
      std::string_view line = lines_[i].content;
      // The blank test comes first, so the header test after it can read the first character of a
      // line known to have one.
      if (IsBlank(line) || IsComment(line)) {
        ++i;
      } else if (line.front() == '=') {
        i = ReadPicture(i);
      } else {
        Problem(lines_[i].number,
                "expected a picture header \"= name\", found \"" + std::string(line) + "\"");
        ++i;
      }
    }
    // Moves the result out, so a Parser can run only once.
    return std::move(result_);
  }

 private:
  void Problem(std::size_t line, std::string message) {
    result_.problems.push_back({line, std::move(message)});
  }

  // Returns the index of the first line after the picture.
  std::size_t ReadPicture(std::size_t header_index) {
    const TextLine& header = lines_[header_index];
    std::string_view rest = header.content.substr(1);
    std::string_view name = rest;
    std::string_view source;
    // Only the first bar splits the header: "= cat | hand" gives the name "cat" and the source
    // "hand", and later bars stay in the source. Without a bar the source is empty.
    if (std::size_t bar = rest.find('|'); bar != std::string_view::npos) {
      name = rest.substr(0, bar);
      source = Trim(rest.substr(bar + 1));
    }
    name = Trim(name);

    SourcePicture picture;
    picture.name = std::string(name);
    picture.source = std::string(source);
    picture.grid = SquarePicture(size_);
    picture.line = header.number;
    bool ok = true;
    // A faulty name does not stop the reading: the rows below must still be consumed and checked,
    // or Run would report each of them as a missing header. A valid name is recorded even if its
    // rows turn out bad, so a second use is still reported.
    if (!IsValidPictureName(name)) {
      Problem(header.number, "picture name \"" + std::string(name) +
                                 "\" must be lowercase letters, digits and hyphens");
      ok = false;
    } else if (!names_.insert(picture.name).second) {
      Problem(header.number, "picture name \"" + picture.name + "\" is used twice in this file");
      ok = false;
    }

    std::size_t i = header_index + 1;
    int rows = 0;
    while (i < lines_.size() && rows < size_) {
      std::string_view row = lines_[i].content;
      // A blank line or a new header ends a short picture early, so it cannot swallow the picture
      // that follows.
      if (IsBlank(row) || row.front() == '=') break;
      // Trailing spaces are invisible in an editor; forgive them.
      while (!row.empty() && (row.back() == ' ' || row.back() == '\t')) row.remove_suffix(1);
      // A row of the wrong length still counts as a row, so it does not also cause a message about
      // the number of rows.
      if (row.size() != static_cast<std::size_t>(size_)) {
        Problem(lines_[i].number, "row of picture \"" + picture.name + "\" has " +
                                      std::to_string(row.size()) + " cells, expected " +
                                      std::to_string(size_));
        ok = false;
      }
      for (std::size_t c = 0; c < row.size(); ++c) {
        char ch = row[c];
        if (ch != '#' && ch != '.') {
          Problem(lines_[i].number, "row of picture \"" + picture.name + "\" has '" +
                                        std::string(1, ch) + "' in column " +
                                        std::to_string(c + 1) + "; use '#' or '.'");
          ok = false;
          break;
        }
        // Cells past the side of an overlong row are checked for bad characters but not stored, as
        // they lie outside the grid.
        if (c < static_cast<std::size_t>(size_)) {
          picture.grid.Set(static_cast<int>(c), rows, ch == '#');
        }
      }
      ++rows;
      ++i;
    }
    if (rows != size_) {
      Problem(header.number, "picture \"" + picture.name + "\" has " + std::to_string(rows) +
                                 " rows, expected " + std::to_string(size_));
      ok = false;
    }
    // Anything glued to the end of the picture is a row too many.
    if (i < lines_.size() && !IsBlank(lines_[i].content) && lines_[i].content.front() != '=') {
      Problem(lines_[i].number,
              "picture \"" + picture.name + "\" has more than " + std::to_string(size_) + " rows");
      ok = false;
      // Skips the whole surplus block, so it gives one problem instead of one for each line.
      while (i < lines_.size() && !IsBlank(lines_[i].content) && lines_[i].content.front() != '=') {
        ++i;
      }
    }
    if (ok) result_.pictures.push_back(std::move(picture));
    return i;
  }

  // The line contents are views, while names, sources and messages are copied into strings, so the
  // result does not depend on them.
  std::vector<TextLine> lines_;
  int size_;
  std::set<std::string> names_;
  PictureFile result_;
};

}  // namespace

PictureFile ParsePictureFile(std::string_view text, int size) {
  return Parser(text, size).Run();
}

}  // namespace levels_tool
