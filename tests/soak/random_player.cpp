/*
 * Turns one seeded random stream into game input and counts the frames it takes. Step draws a
 * number to pick an action, passes taps, strokes and screen changes to the helpers, then runs a
 * few idle frames. A helper without a target falls back on a simpler one, down to a tap anywhere,
 * which needs only the screen size. All choices share the one generator, so adding, dropping or
 * reordering a draw changes what a seed plays from there on.
 */
#include "random_player.h"

#include <array>
#include <vector>

#include "automation/board_cells.h"
#include "automation/object_description.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene_object.h"

namespace soak {

namespace {

struct ScreenShape {
  int width;
  int height;
};

// Phones and tablets both ways round, and one small odd shape.
constexpr std::array<ScreenShape, 5> kShapes{
    {{1080, 1920}, {1920, 1080}, {1536, 2048}, {2048, 1536}, {333, 777}}};

bool ActiveWithCollider(const platform::SceneObject& object) {
  const platform::BoxCollider* collider = object.GetCollider();
  return collider != nullptr && collider->Enabled() && object.ActiveInHierarchy();
}

}  // namespace

RandomPlayer::RandomPlayer(platform::Engine& engine, platform::headless::HeadlessBackend& backend,
                           std::uint64_t seed)
    : engine_(engine), backend_(backend), random_(seed) {}

// The gap between two limits is an action's share in percent: 40 pressable objects, 30 board, 10
// anywhere, 6 Escape, 6 Ctrl+Z, 3 screen changes. Rolls 95 to 99 match no branch and leave only
// the idle frames, so the result is at least 1.
int RandomPlayer::Step() {
  const int roll = static_cast<int>(random_() % 100);
  int frames = 0;
  if (roll < 40) {
    frames = TapSomethingPressable();
  } else if (roll < 70) {
    frames = TouchTheBoard();
  } else if (roll < 80) {
    frames = TapAnywhere();
  } else if (roll < 86) {
    backend_.PressKey(platform::Key::Escape);
    frames = 1;
  } else if (roll < 92) {
    backend_.PressKey(platform::Key::Z, true);
    frames = 1;
  } else if (roll < 95) {
    frames = ChangeScreen();
  }
  // Animations, waits after a tap and scene loads run on idle frames.
  const int idle = 1 + static_cast<int>(random_() % 12);
  backend_.RunFrames(idle);
  return frames + idle;
}

void RandomPlayer::Idle(int frames) {
  backend_.RunFrames(frames);
}

// Counts one frame for the press, one for the release and one per move: holdFrames 2 gives 4. The
// moves stay on one point, which makes a longer hold and not a drag.
int RandomPlayer::Tap(float x, float y, int holdFrames) {
  backend_.Press({x, y});
  for (int i = 0; i < holdFrames; ++i) backend_.Move({x, y});
  backend_.Release();
  return 2 + holdFrames;
}

int RandomPlayer::TapSomethingPressable() {
  std::vector<const platform::SceneObject*> pressable;
  for (const auto& object : engine_.Objects()) {
    if (ActiveWithCollider(*object)) pressable.push_back(object.get());
  }
  if (pressable.empty()) return TapAnywhere();
  // The pointers are borrowed from the engine, so the target's screen position is worked out
  // before Tap runs frames that may end the scene.
  const platform::SceneObject& target = *pressable[random_() % pressable.size()];
  const platform::Vec3 centre =
      engine_.MainCamera().WorldToScreen(target.GetCollider()->WorldBounds().center);
  return Tap(centre.x, centre.y, static_cast<int>(random_() % 3));
}

int RandomPlayer::TouchTheBoard() {
  automation::BoardCells* board = automation::FindBoardCells(engine_);
  if (board == nullptr || board->CellColumns() <= 0 || board->CellRows() <= 0) {
    return TapSomethingPressable();
  }
  const auto cellScreen = [&](int column, int row) -> std::optional<platform::Vec3> {
    const std::optional<platform::Vec2> world = board->CellWorldCentre(column, row);
    if (!world) return std::nullopt;
    return engine_.MainCamera().WorldToScreen({world->x, world->y, 0.0f});
  };
  const int column = static_cast<int>(random_() % static_cast<unsigned>(board->CellColumns()));
  const int row = static_cast<int>(random_() % static_cast<unsigned>(board->CellRows()));
  const std::optional<platform::Vec3> from = cellScreen(column, row);
  if (!from) return TapAnywhere();
  if (random_() % 2 == 0) return Tap(from->x, from->y, 0);
  // A stroke along a row or a column, a cell at a time. Every point is found before the
  // press: a frame of the stroke may end the scene and the board with it.
  const bool alongRow = random_() % 2 == 0;
  const int length = 1 + static_cast<int>(random_() % 6);
  std::vector<platform::Vec3> path;
  for (int step = 1; step <= length; ++step) {
    // Steps past the edge repeat the last cell: from column 8 of 10, each step gives column 9.
    // Cells without a centre are left out of the path, so the frame count uses its size and not
    // length.
    const int c = alongRow ? std::min(column + step, board->CellColumns() - 1) : column;
    const int r = alongRow ? row : std::min(row + step, board->CellRows() - 1);
    if (const std::optional<platform::Vec3> to = cellScreen(c, r)) path.push_back(*to);
  }
  backend_.Press({from->x, from->y});
  for (const platform::Vec3& to : path) backend_.Move({to.x, to.y});
  backend_.Release();
  return 2 + static_cast<int>(path.size());
}

int RandomPlayer::TapAnywhere() {
  // The modulo needs a screen at least one pixel wide and high; x then runs from 0 to the width
  // minus one.
  const float x = static_cast<float>(random_() % static_cast<unsigned>(backend_.ScreenWidth()));
  const float y = static_cast<float>(random_() % static_cast<unsigned>(backend_.ScreenHeight()));
  return Tap(x, y, static_cast<int>(random_() % 2));
}

int RandomPlayer::ChangeScreen() {
  const ScreenShape shape = kShapes[random_() % kShapes.size()];
  backend_.SetScreenSize(shape.width, shape.height);
  backend_.SetOrientation(shape.width > shape.height ? platform::ScreenOrientation::LandscapeLeft
                                                     : platform::ScreenOrientation::Portrait);
  backend_.RunFrames(1);
  return 1;
}

}  // namespace soak
