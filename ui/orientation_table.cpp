/*
 * Stores per-object layouts and writes the portrait or landscape set when the orientation changes.
 */
#include "ui/orientation_table.h"

#include "platform/scene_object.h"

namespace ui {

OrientationTable& OrientationTable::Add(const Row& row) {
  rows_.push_back(row);
  return *this;
}

bool OrientationTable::Apply(bool landscape) {
  // An empty applied_ equals neither true nor false, so the first call writes the rows.
  if (applied_ == landscape) return false;
  applied_ = landscape;
  for (const Row& row : rows_) {
    if (row.object == nullptr) continue;
    row.object->SetLocalPosition(landscape ? row.landscapePosition : row.portraitPosition);
    row.object->SetLocalScale(landscape ? row.landscapeScale : row.portraitScale);
  }
  return true;
}

}  // namespace ui
