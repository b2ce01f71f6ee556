#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Engine;
}
namespace platform::text {
class FontLibrary;
}

namespace platform::sdl {

// A tap made up by the backend itself, for tests and demonstrations: the left mouse button goes
// down at the screen point (pixels, origin bottom-left) in frame `frame` (1 is the first
// frame the window runs), stays down for one frame and comes up in the frame after. It goes
// through SDL's event queue like a real click.
struct SyntheticTap {
  std::uint64_t frame = 1;
  float x = 0.0f;
  float y = 0.0f;
};

struct DesktopOptions {
  // Window size in window coordinates. With `fitToDisplay` only its shape counts: the window
  // opens as large as that shape fits the display's usable area with the window's title bar
  // and borders, or where and as large as it was at the end of the last run (`placementFile`).
  // Runs that read a frame back always keep the size as it is.
  int width = 720;
  int height = 1280;
  bool fitToDisplay = true;
  // The window's place and size between runs (a few numbers in text); empty: not kept.
  std::string placementFile;
  std::string title = "Nonogram";
  // The window's icon: a PNG under the data root; empty keeps the system's icon.
  std::string icon = "icons/nonogram-128.png";

  // Fonts to draw texts with; null loads every font under <data root>/fonts, with
  // `defaultFont` as the font an empty or unknown name means.
  text::FontLibrary* fonts = nullptr;
  std::string defaultFont = "DejaVuSans";
  // An SDL render driver to use ("software", "opengl", ...); empty lets SDL choose, falling
  // back to the software renderer when no GPU renderer can be made.
  std::string renderDriver;
  bool sound = true;

  // For tests and tools (a started binary reads them from the environment, see
  // desktop_environment.h): after frame `shotAfterFrames` (0: never) is drawn, it is read back
  // into the PNG file `shotPath` and the window quits.
  std::uint64_t shotAfterFrames = 0;
  std::string shotPath;
  std::vector<SyntheticTap> taps;
  // Every frame lasts one period of the target frame rate, as headless runs do, instead of
  // the time measured, so a run is repeatable.
  bool fixedTimeStep = false;
  // For measuring: at the end, log how many frames ran and were presented, and how many a
  // second; with `drawEveryFrame` every frame is drawn and presented even when it shows what
  // the last one showed, as while the player drags across the board.
  bool reportFrames = false;
  bool drawEveryFrame = false;
};

// Opens a resizable, high-DPI-aware window and runs the engine in it until the game quits, the
// window is closed or SIGINT/SIGTERM arrives; behaviours are told before the end and whenever
// the window is minimised or the application sent to the background. Returns the exit code:
// 0 after a normal quit, 1 when the window cannot be opened or a requested shot cannot be
// written.
int RunDesktop(platform::Engine& engine, const DesktopOptions& options);

}  // namespace platform::sdl
