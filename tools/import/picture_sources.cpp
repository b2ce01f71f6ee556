/*
 * Finds the picture behind a request and turns it into board coverage. Load settles the margin,
 * locates a PNG or SVG in a file, folder or icon set, and picks a route. PNGs and SVGs with a
 * pixel grid go through FromPixelArt, which tries to keep their own grid; other SVGs are rendered
 * and averaged down. Icon sets are parsed on first use and cached by set name.
 */
#include "picture_sources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "png_read.h"
#include "svg_render.h"

namespace nonogram::import {
namespace {

// The length test comes first because the subtraction is unsigned and would wrap on a shorter
// text. The match is case-sensitive.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Sampling per grid unit when a pixel-grid SVG is rendered: enough to measure
// each unit's coverage exactly for drawings aligned to the grid.
constexpr int kUnitSamples = 8;

// Tries the gentlest fit first: own grid with the margin, own grid without it, then rescaling. On
// size 15 with margin 1, art 13 wide keeps the margin, art 14 wide gives it up, and art 16 wide is
// averaged down.
std::optional<Coverage> FromPixelArt(const GrayImage& art, int size, int margin,
                                     std::string* error) {
  // Pixel art is either in or out; half-covered pixels are anti-aliasing.
  const auto box = FindInkBox(art, 0.5f);
  if (!box) {
    if (error) *error = "blank picture";
    return std::nullopt;
  }
  if (auto placed = PlaceAtOwnGrid(art, *box, size, margin)) return placed;
  if (auto placed = PlaceAtOwnGrid(art, *box, size, 0)) return placed;
  return AreaAverage(art, *box, size, margin);
}

}  // namespace

int DefaultMargin(int size) {
  return size <= 10 ? 0 : 1;
}

std::string PictureNameFrom(const std::string& icon) {
  std::string base = std::filesystem::path(icon).filename().string();
  // Both extensions are four characters long, dot included.
  if (EndsWith(base, ".svg") || EndsWith(base, ".png")) base.resize(base.size() - 4);
  std::string name;
  for (char c : base) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') {
      name += static_cast<char>(u - 'A' + 'a');
    } else if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
      name += c;
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name.empty() ? "picture" : name;
}

void PictureSources::Add(const std::string& name, const std::string& path) {
  paths_[name] = path;
  // Drops the parsed set, so registering a name again makes the next request read the new path.
  loaded_.erase(name);
}

std::string PictureSources::Origin(const PictureRequest& request) {
  // Just the file name is used, which keeps local directories out of the notes.
  if (request.set.empty()) return std::filesystem::path(request.icon).filename().string();
  return request.set + ":" + request.icon;
}

std::optional<std::string> PictureSources::SvgText(const PictureRequest& request,
                                                   std::string* error) {
  // at() throws for an unregistered name, so Load checks Has before calling this.
  const std::string& path = paths_.at(request.set);
  if (EndsWith(path, ".json")) {
    // Indexing creates an empty entry when there is none. If loading then fails the entry is
    // erased, and a later request tries the file again.
    auto& set = loaded_[request.set];
    if (!set) {
      auto parsed = IconifySet::Load(path, error);
      if (!parsed) {
        loaded_.erase(request.set);
        return std::nullopt;
      }
      set = std::make_unique<IconifySet>(std::move(*parsed));
    }
    auto svg = set->Svg(request.icon);
    if (!svg && error) *error = "no icon \"" + request.icon + "\" in set " + request.set;
    return svg;
  }
  const std::string file = (std::filesystem::path(path) / (request.icon + ".svg")).string();
  auto text = ReadText(file);
  if (!text && error) *error = file + ": cannot open";
  return text;
}

std::optional<Coverage> PictureSources::Load(const PictureRequest& request, int size,
                                             std::string* error) {
  const int margin = request.margin >= 0 ? request.margin : DefaultMargin(size);
  // Guarantees at least one cell for the picture: on size 5 a margin of 2 leaves one cell, while 3
  // is refused.
  if (2 * margin >= size) {
    if (error) *error = "margin leaves no room for the picture";
    return std::nullopt;
  }
  std::optional<std::string> svg;
  if (request.set.empty()) {
    if (EndsWith(request.icon, ".png")) {
      auto art = ReadPng(request.icon, error);
      if (!art) return std::nullopt;
      return FromPixelArt(*art, size, margin, error);
    }
    svg = ReadText(request.icon);
    if (!svg && error) *error = request.icon + ": cannot open";
  } else {
    if (!Has(request.set)) {
      if (error) *error = "unknown set \"" + request.set + "\"";
      return std::nullopt;
    }
    const std::string& path = paths_.at(request.set);
    const std::string png = (std::filesystem::path(path) / (request.icon + ".png")).string();
    // In a folder set a PNG is preferred to an SVG of the same name; a JSON set has no such files
    // to look for.
    if (!EndsWith(path, ".json") && std::filesystem::exists(png)) {
      auto art = ReadPng(png, error);
      if (!art) return std::nullopt;
      return FromPixelArt(*art, size, margin, error);
    }
    svg = SvgText(request, error);
  }
  // Covers both branches above, which have already filled in the error.
  if (!svg) return std::nullopt;

  if (request.pixel_grid > 0) {
    // Bounds the rendering before it is made: 512 units at 8 samples each ask for 4096 pixels.
    if (request.pixel_grid > 512) {
      if (error) *error = "pixel grid too large";
      return std::nullopt;
    }
    auto rendered = RenderSvg(*svg, request.pixel_grid * kUnitSamples, error);
    if (!rendered) return std::nullopt;
    // Averaging 8×8 samples restores one value per unit, so a 24-unit drawing rendered at 192
    // pixels is treated as 24-pixel art.
    return FromPixelArt(BlockAverage(*rendered, kUnitSamples), size, margin, error);
  }
  auto rendered = RenderSvg(*svg, render_pixels, error);
  if (!rendered) return std::nullopt;
  // Uses the faint default threshold, unlike pixel art's 0.5, so that thin soft edges stay inside
  // the box.
  const auto box = FindInkBox(*rendered);
  if (!box) {
    if (error) *error = "blank picture";
    return std::nullopt;
  }
  return AreaAverage(*rendered, *box, size, margin);
}

}  // namespace nonogram::import
