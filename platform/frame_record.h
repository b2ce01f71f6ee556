#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render_list.h"

namespace platform {

// What the last drawn frame showed, so that a frame showing the same can skip its drawing
// and presenting: a board at rest then costs next to nothing. Pictures count by their
// version (a picture changed in place is a change), texts by their characters. Keeps its own
// copies; once it has seen the largest frame, remembering never allocates.
class FrameRecord {
 public:
  // True when `list` of scene `sceneKey` shows exactly what the last remembered frame showed.
  // Otherwise remembers it and returns false.
  bool Repeats(const RenderList& list, std::uint64_t sceneKey);
  // The next frame is drawn whatever it shows (the window was uncovered or resized, or its
  // picture is to be read back).
  void Forget() { valid_ = false; }

 private:
  bool Matches(const RenderList& list, std::uint64_t sceneKey) const;
  void Remember(const RenderList& list, std::uint64_t sceneKey);

  bool valid_ = false;
  std::uint64_t sceneKey_ = 0;
  RenderList list_;
  std::vector<std::uint64_t> versions_;  // of each quad's picture, 0 for none
  std::string characters_;               // every text's font name and characters
};

}  // namespace platform
