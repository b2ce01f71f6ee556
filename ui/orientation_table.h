#pragma once

#include <optional>
#include <vector>

#include "platform/device.h"
#include "platform/geometry.h"

namespace platform {
class SceneObject;
}

namespace ui {

// A screen layout as a table: for each object its position and scale in portrait and in
// landscape. Applied only when the orientation differs from the one last applied, so a steady
// frame touches nothing.
class OrientationTable {
 public:
  struct Row {
    platform::SceneObject* object = nullptr;
    platform::Vec3 portraitPosition;
    platform::Vec3 portraitScale{1.0f, 1.0f, 1.0f};
    platform::Vec3 landscapePosition;
    platform::Vec3 landscapeScale{1.0f, 1.0f, 1.0f};
  };

  // Rows with a null object are kept and skipped (a missing scene ref is already logged).
  OrientationTable& Add(const Row& row);
  // Applies the table for `landscape` unless that is what was last applied; true when applied.
  bool Apply(bool landscape);
  bool Apply(platform::ScreenOrientation orientation) {
    return Apply(platform::IsLandscape(orientation));
  }
  // Forgets the last orientation, so the next Apply writes again.
  void Invalidate() { applied_.reset(); }
  std::optional<bool> Applied() const { return applied_; }

 private:
  std::vector<Row> rows_;
  std::optional<bool> applied_;
};

}  // namespace ui
