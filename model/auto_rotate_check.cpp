/*
 * Turns a fixed orientation or an automatic-rotation switch into device calls: first the
 * permission of all four orientations, then the requested mode. Both overloads record
 * AutoRotationOn before looking for the device, so the flag changes even when no device is
 * installed.
 */
#include "model/auto_rotate_check.h"

#include "platform/services.h"

namespace model {

namespace {

constexpr platform::ScreenOrientation kOrientations[] = {
    platform::ScreenOrientation::Portrait, platform::ScreenOrientation::PortraitUpsideDown,
    platform::ScreenOrientation::LandscapeLeft, platform::ScreenOrientation::LandscapeRight};

void AllowAll(platform::Device& device, bool allowed) {
  for (const platform::ScreenOrientation o : kOrientations) device.SetAutorotateAllowed(o, allowed);
}

}  // namespace

void AutoRotateCheck::SetToggleAutoRotation(platform::ScreenOrientation orientation) {
  AutoRotationOn = false;
  platform::Device* device = platform::GetServices().device;
  if (device == nullptr) return;
  AllowAll(*device, false);
  device->SetRequestedOrientation(orientation);
}

// With false the request is still AutoRotation, but with all four orientations disallowed.
void AutoRotateCheck::SetToggleAutoRotation(bool isOn) {
  AutoRotationOn = isOn;
  platform::Device* device = platform::GetServices().device;
  if (device == nullptr) return;
  AllowAll(*device, isOn);
  device->SetRequestedOrientation(platform::ScreenOrientation::AutoRotation);
}

}  // namespace model
