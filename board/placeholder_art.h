#pragma once

#include <memory>

#include "platform/sprite.h"

namespace platform {
class SceneObject;
}

namespace board {

// Plain pictures drawn in code for board parts whose sprite file is missing, so a board with
// incomplete art still plays and shows every state.
class PlaceholderArt {
 public:
  enum class Kind {
    Square,         // white, centred
    TopLeftSquare,  // white, origin at its top-left corner (the line sprite)
    Cross,          // an X mark, centred
  };

  static PlaceholderArt& Instance();

  std::shared_ptr<const platform::Sprite> Get(Kind kind);
  // The drag outline piece `index` (0 single, 1 left, 2 right, 3 horizontal middle, 4 top,
  // 5 bottom, 6 vertical middle).
  std::shared_ptr<const platform::Sprite> OutlinePiece(int index);
  // Gives `object` a sprite renderer with the placeholder when it has no picture; keeps a
  // renderer's colour and order.
  void FillMissing(platform::SceneObject* object, Kind kind);

 private:
  std::shared_ptr<const platform::Sprite> square_, topLeft_, cross_;
  std::shared_ptr<const platform::Sprite> outline_[7];
};

}  // namespace board
