#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/sdl/window_shape.h"

namespace platform::sdl {

// The window's place and size between runs, kept in a small text file of its own (not a game
// preference): one line "x y width height" of the window's inside in desktop coordinates.
// A missing, damaged or absurd file reads as nothing, so the window is fitted anew.
class WindowPlacementFile {
 public:
  explicit WindowPlacementFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  std::optional<WindowRect> Read() const;
  // Replaces the file whole (written beside it, then renamed), so a run killed while writing
  // leaves the old file or the new one, never half of one. False when it cannot be written.
  bool Write(const WindowRect& placement) const;

  // The text of a placement and back; Parse refuses anything but four whole numbers with a
  // usable size and a place within reach of any desktop.
  static std::string Format(const WindowRect& placement);
  static std::optional<WindowRect> Parse(const std::string& text);

 private:
  std::string path_;
};

}  // namespace platform::sdl
