#pragma once

namespace shell {

// What the picker tells the screen that carries it: a colour was picked, so the confirm button
// may show. The options screen implements it; the picker finds it on the scene object "Options".
class PickListener {
 public:
  virtual ~PickListener() = default;
  virtual void SetButtonVisibility(bool visible) = 0;
};

}  // namespace shell
