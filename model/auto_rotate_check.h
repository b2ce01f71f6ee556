#pragma once

#include "platform/device.h"

namespace model {

// Screen orientation requests, remembering the last automatic-rotation setting applied.
class AutoRotateCheck {
 public:
  AutoRotateCheck() = delete;

  static inline bool AutoRotationOn = false;

  // Locks the screen to `orientation`: no automatic rotation to any orientation.
  static void SetToggleAutoRotation(platform::ScreenOrientation orientation);
  // Allows (true) or forbids (false) automatic rotation to all four orientations and hands the
  // screen to automatic rotation.
  static void SetToggleAutoRotation(bool isOn);
};

}  // namespace model
