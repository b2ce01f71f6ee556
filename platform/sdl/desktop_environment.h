#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/desktop_backend.h"

namespace platform {
class Log;
}

namespace platform::sdl {

// The test hooks of DesktopOptions for a game binary started from outside (a script, a CI job),
// read from the environment:
//   NONOGRAM_DESKTOP_SHOT=N:FILE   read frame N back into the PNG FILE and quit
//   NONOGRAM_DESKTOP_TAP=K:X:Y     tap the screen point (X, Y) (pixels, origin bottom-left)
//                                  in frame K; several taps separated by ';'
//   NONOGRAM_DESKTOP_FIXED_STEP=1  every frame lasts one target-frame-rate period
//   NONOGRAM_DESKTOP_FRAMES=report log the frames run and presented (a second) at the end;
//                          =draw-all also draws every frame, as while dragging
// Settings already made in `options` win. A malformed value is logged and ignored.
void ApplyEnvironment(DesktopOptions& options, Log& log);

struct ShotSetting {
  std::uint64_t frame = 0;
  std::string path;
};
// "N:FILE" with N at least 1 and a non-empty FILE (which may itself contain ':').
std::optional<ShotSetting> ParseShotSetting(std::string_view text);
// "K:X:Y[;K:X:Y...]" with K at least 1 and finite X and Y. Empty or malformed: nothing.
std::optional<std::vector<SyntheticTap>> ParseTapSetting(std::string_view text);

}  // namespace platform::sdl
