#include "platform/device.h"

namespace platform {

namespace {
int Index(ScreenOrientation o) {
  return static_cast<int>(o);
}
}  // namespace

void Device::SetDeviceOrientation(ScreenOrientation o) {
  if (o == ScreenOrientation::AutoRotation) return;
  physical_ = o;
  ApplyLock();
}

void Device::SetRequestedOrientation(ScreenOrientation o) {
  requested_ = o;
  ApplyLock();
}

bool Device::AutorotateAllowed(ScreenOrientation o) const {
  if (o == ScreenOrientation::AutoRotation) return false;
  return allowed_[Index(o)];
}

void Device::SetAutorotateAllowed(ScreenOrientation o, bool allowed) {
  if (o == ScreenOrientation::AutoRotation) return;
  allowed_[Index(o)] = allowed;
  ApplyLock();
}

// A locked orientation wins over the device; under automatic rotation the screen follows the
// device into any allowed orientation and otherwise stays where it was.
void Device::ApplyLock() {
  if (requested_ != ScreenOrientation::AutoRotation) {
    deviceOrientation_ = requested_;
  } else if (allowed_[Index(physical_)]) {
    deviceOrientation_ = physical_;
  }
}

}  // namespace platform
