#pragma once

namespace platform {

enum class ScreenOrientation {
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  // Not an orientation of the device: "follow the device within the allowed orientations".
  AutoRotation,
};

inline bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

// Device settings the game asks for and the orientation the backend reports. The game writes
// the requests; the backend reads them each frame and writes the device orientation.
class Device {
 public:
  // What the device is held in now (never AutoRotation).
  ScreenOrientation Orientation() const { return deviceOrientation_; }
  // Backends only: the physical orientation (window shape, test setting).
  void SetDeviceOrientation(ScreenOrientation o);

  // The requested screen orientation: one locked orientation, or AutoRotation.
  ScreenOrientation RequestedOrientation() const { return requested_; }
  void SetRequestedOrientation(ScreenOrientation o);

  bool AutorotateAllowed(ScreenOrientation o) const;
  void SetAutorotateAllowed(ScreenOrientation o, bool allowed);

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int VSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int count) { vSyncCount_ = count; }

 private:
  void ApplyLock();

  ScreenOrientation deviceOrientation_ = ScreenOrientation::Portrait;
  ScreenOrientation physical_ = ScreenOrientation::Portrait;
  ScreenOrientation requested_ = ScreenOrientation::AutoRotation;
  bool allowed_[4] = {true, true, true, true};
  int targetFrameRate_ = 60;
  int vSyncCount_ = 1;
};

}  // namespace platform
