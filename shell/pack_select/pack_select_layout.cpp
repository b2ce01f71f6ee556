/*
 * Places the pack select screen's objects for both orientations and switches pages. BuildLayout
 * records a portrait and a landscape position for each object once; SetOrientation later applies
 * one set, then refreshes the page and the back button, since both depend on the orientation.
 */
#include "browsing/widgets/page_buttons.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shell/pack_select/pack_select_button.h"
#include "shell/pack_select/pack_select_screen.h"

namespace shell {

namespace {

// Keeps the object's own z, so the layout moves it only in the plane and its depth order stays.
platform::Vec3 At(platform::Vec2 p, const platform::SceneObject& object) {
  return {p.x, p.y, object.LocalPosition().z};
}

void AddRow(ui::OrientationTable& table, platform::SceneObject* object,
            platform::Vec2 (*place)(bool)) {
  if (object == nullptr) return;
  const platform::Vec3 scale = object->LocalScale();
  // Portrait values come first, then landscape. The scale is the same in both, so a rotation moves
  // the object without resizing it.
  table.Add({object, At(place(false), *object), scale, At(place(true), *object), scale});
}

}  // namespace

bool PackSelectScreen::Landscape() const {
  return platform::IsLandscape(Orientation);
}

void PackSelectScreen::BuildLayout() {
  for (int i = 0; i < kPackButtonCount; ++i) {
    if (Packs[i] == nullptr) continue;
    platform::SceneObject& o = Packs[i]->Object();
    const platform::Vec3 scale = o.LocalScale();
    layout_.Add({&o, At(PackButtonPosition(i, false), o), scale, At(PackButtonPosition(i, true), o),
                 scale});
  }
  AddRow(layout_, LabelColored, &PackHeadingPosition);
  AddRow(layout_, nextObject_, &PackNextButtonPosition);
  AddRow(layout_, prevObject_, &PackPrevButtonPosition);
}

// Only shows and hides; it does not store the page, so CurrentPage is the caller's to keep. In
// landscape the second pass overrides the first: page 2 first shows buttons 8 to 11, then 8 to 15.
void PackSelectScreen::SetPage(int page) {
  if (NextButton == nullptr || PrevButton == nullptr) return;
  // Portrait first; a page outside the four leaves the portrait visibility as it is.
  if (const auto portrait = PackPage(false, page)) {
    for (int i = 0; i < kPackButtonCount; ++i) {
      if (Packs[i] != nullptr) Packs[i]->Object().SetActive(portrait->Shown[i]);
    }
    PrevButton->Show(portrait->PrevShown);
    NextButton->Show(portrait->NextShown);
  }
  if (!Landscape()) return;
  // Safe to dereference because PackPage returns a value for any landscape page.
  const PackPageView view = *PackPage(true, page);
  for (int i = 0; i < kPackButtonCount; ++i) {
    if (Packs[i] != nullptr) Packs[i]->Object().SetActive(view.Shown[i]);
  }
  PrevButton->Show(view.PrevShown);
  NextButton->Show(view.NextShown);
}

void PackSelectScreen::SetOrientation() {
  const platform::ScreenOrientation now = Engine().GetDevice().Orientation();
  // Until OrientationApplied is set the layout is applied even if the device already matches the
  // stored orientation; after that only a change gets through.
  if (OrientationApplied && now == Orientation) return;
  OrientationApplied = true;
  // Stored before the calls below, as Landscape() reads it both here and inside SetPage.
  Orientation = now;
  layout_.Apply(Landscape());
  SetPage(CurrentPage);
  UpdateBackButtonPosition();
}

void PackSelectScreen::UpdateBackButtonPosition() {
  if (BackButton == nullptr || Camera == nullptr) return;
  // Screen point (0, 0) is the corner the button is held to. Adding half its border's size and a
  // margin keeps the whole border inside the view; with an orthographic size of 10 the margin is
  // 0.1.
  const platform::Vec3 corner = Camera->ScreenToWorld({0.0f, 0.0f, 0.0f});
  platform::Vec2 size;
  if (backBorder_ != nullptr && backBorder_->GetSprite() != nullptr) {
    const platform::Bounds bounds = backBorder_->GetSprite()->WorldBounds();
    size = {bounds.size.x, bounds.size.y};
  }
  const float margin = 0.01f * Camera->OrthographicSize();
  BackButton->SetPosition({corner.x + size.x / 2.0f + margin, corner.y + size.y / 2.0f + margin,
                           BackButton->Position().z});
}

}  // namespace shell
