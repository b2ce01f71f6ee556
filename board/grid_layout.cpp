// Fitting the camera to the board and placing the tool and back buttons, per orientation.
#include <algorithm>
#include <cmath>

#include "board/board_tables.h"
#include "board/button.h"
#include "board/grid.h"
#include "board/return_button.h"
#include "board/undo.h"
#include "model/application_model.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace board {

using model::ApplicationModel;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// A missing object counts as zero. Without a sprite the world scale stands in for the size, and
// fabs keeps mirrored objects positive.
Vec2 DrawnHalfSize(const SceneObject* o) {
  if (o == nullptr) return {};
  if (const platform::SpriteRenderer* s = o->GetSprite()) {
    const platform::Bounds b = s->WorldBounds();
    return {std::fabs(b.size.x) / 2, std::fabs(b.size.y) / 2};
  }
  const Vec3 scale = o->WorldScale();
  return {std::fabs(scale.x) / 2, std::fabs(scale.y) / 2};
}

bool Landscape(const platform::Engine& engine, bool forceLandscape) {
  return forceLandscape ||
         platform::IsLandscape(const_cast<platform::Engine&>(engine).GetDevice().Orientation());
}

}  // namespace

// Runs before AdjustArea in Start, because the button spacing there is worked out from the scales
// set here.
void Grid::SetButtonPositions() {
  if (ButtonFillObject != nullptr) {
    if (SceneObject* fg = ButtonFillObject->FindChild("Foreground")) {
      if (fg->GetSprite() != nullptr) fg->GetSprite()->SetColor(ApplicationModel::TileColor);
    }
  }
  if (UndoButton != nullptr) UndoButton->Enable();
  float scale = 1.0f;
  if (ToolButtonScale(W(), scale)) {
    for (SceneObject* b : {ButtonFillObject, UndoButtonObject, ButtonXObject}) {
      if (b != nullptr) b->SetLocalScale({scale, scale, 1.0f});
    }
  }
  PlaceBackButton();
}

void Grid::UpdateButtonPositions(bool forceLandscape) {
  ButtonLayout layout{};
  if (!ButtonLayoutFor(W(), layout)) return;
  if (ButtonFillObject == nullptr || UndoButtonObject == nullptr || ButtonXObject == nullptr)
    return;
  const float R = TopLeft.x + GridWidth + static_cast<float>(LongestMeta);
  const float B = TopLeft.y - GridHeight - static_cast<float>(TallestMeta);
  const float F = ButtonFillObject->LocalScale().x;
  const float FB = ButtonFillBorder != nullptr ? ButtonFillBorder->LocalScale().y : 1.0f;
  const Vec3 u = UndoButtonObject->LocalScale();
  if (Landscape(Engine(), forceLandscape)) {
    // Centre-to-centre step of the column: with F 2 and landscapeK 0.5 it is 3.5, so X sits 3.5
    // and fill 7 above undo.
    const float s = 1.5f * F + layout.landscapeK;
    const float x = R + u.x / 2 + layout.landscapeDx;
    const float y0 = B + FB * F / 2 - layout.landscapeDy;
    UndoButtonObject->SetPosition({x, y0, 0.0f});
    ButtonXObject->SetPosition({x, y0 + s, 0.0f});
    ButtonFillObject->SetPosition({x, y0 + 2 * s, 0.0f});
  } else {
    const float s = 1.5f * F + layout.portraitK;
    const float y = B - (u.y / 2 + 1) - layout.portraitDy;
    // The row is centred on Area, so AdjustArea places Area before it calls this.
    const float ax = Area != nullptr ? Area->Position().x : 0.0f;
    ButtonFillObject->SetPosition({ax, y, 0.0f});
    UndoButtonObject->SetPosition({ax + s, y, 0.0f});
    ButtonXObject->SetPosition({ax - s, y, 0.0f});
  }
  if (BackButtonObject != nullptr) {
    const float b = layout.backButtonScale;
    BackButtonObject->SetLocalScale({b, b, 1.0f});
  }
  // Measured last, since the new scale changes the border's world size.
  BackButtonBounds = DrawnHalfSize(BackButtonBorder);
}

void Grid::AdjustArea(bool forceLandscape) {
  if (Area == nullptr || GridBlackBorder == nullptr) return;
  const Vec3 bbPos = GridBlackBorder->Position();
  const Vec3 bbScale = GridBlackBorder->LocalScale();
  // Starts again from the black border on every call, so the growth below does not add up when
  // SetOrientation runs each frame. The border's position is its top-left corner, hence the half
  // sizes.
  Area->SetLocalScale({bbScale.x, bbScale.y, 1.0f});
  Area->SetPosition({bbPos.x + bbScale.x / 2, bbPos.y - bbScale.y / 2, 0.0f});
  UpdateButtonPositions(forceLandscape);
  // Adds to the size and shifts the centre; a shift of half the added size keeps the opposite edge
  // in place.
  auto grow = [this](float dw, float dh, float mx, float my) {
    Vec3 s = Area->LocalScale();
    Area->SetLocalScale({s.x + dw, s.y + dh, s.z});
    Vec3 p = Area->Position();
    Area->SetPosition({p.x + mx, p.y + my, p.z});
  };
  if (ButtonFillObject != nullptr) {
    const float F = ButtonFillObject->LocalScale().x;
    if (Landscape(Engine(), forceLandscape)) {
      const float borderX = ButtonFillBorder != nullptr ? ButtonFillBorder->Position().x
                                                        : ButtonFillObject->Position().x;
      const float borderScale =
          ButtonFillBorder != nullptr ? ButtonFillBorder->LocalScale().x : 1.0f;
      // How far the tools reach past the board's right edge. With edges at 13 and 10, g is 3: the
      // area gets 3 wider and its centre moves 1.5, so the left edge stays.
      const float g = std::fabs((borderX + borderScale * 0.5f * F) - (bbPos.x + bbScale.x));
      grow(g, 0.25f, g / 2, -0.1f);
    } else {
      // From the board's bottom edge to the buttons' centre. With -10 and -12, d is 2: the area
      // gets 4 taller and moves down 2, so its top stays and its bottom lies at -14.
      const float d = std::fabs(bbPos.y - bbScale.y - ButtonFillObject->Position().y);
      grow(0.25f, 2 * d, 0.1f, -d);
      if (W() == 5) grow(0.0f, 1.6f, 0.0f, -0.8f);
    }
  }
  // Room for the back button, which sits in the screen's bottom-left corner: the area keeps a
  // free band of the button's size beside the board and its tools, on both sides so the board
  // stays centred (left and right in landscape, below and above in portrait). Where the area
  // already has free space there, or the screen has spare margins, nothing changes on screen.
  // The band also holds the button's margin of 1% of the half view height, which is at most
  // about 1.2% of the area's larger side on screens up to 21:9.
  if (BackButtonObject != nullptr) {
    const Vec3 s = Area->LocalScale();
    const Vec3 c = Area->Position();
    const float pad = 0.015f * std::max(s.x, s.y);
    if (Landscape(Engine(), forceLandscape)) {
      const float free = bbPos.x - (c.x - s.x / 2);
      // With a half width of 1, pad 0.3 and 0.5 already free, the band is 1.8 and the area grows
      // by 3.6 about its centre.
      const float band = std::max(0.0f, 2.0f * BackButtonBounds.x + pad - free);
      grow(2.0f * band, 0.0f, 0.0f, 0.0f);
    } else {
      float contentBottom = bbPos.y - bbScale.y;
      // In portrait the three tools share one y below the board, so the fill button's border
      // stands for the row.
      if (ButtonFillBorder != nullptr && ButtonFillBorder->GetSprite() != nullptr) {
        contentBottom =
            std::min(contentBottom, ButtonFillBorder->GetSprite()->WorldBounds().Min().y);
      }
      const float free = contentBottom - (c.y - s.y / 2);
      const float band = std::max(0.0f, 2.0f * BackButtonBounds.y + pad - free);
      grow(0.0f, 2.0f * band, 0.0f, 0.0f);
    }
  }
  float up = 0.0f, taller = 0.0f;
  // Raises the top edge by up + taller / 2, the same figure ShowLevelTitle starts from when it
  // limits the title's lift.
  if (!ApplicationModel::HideLevelName && TitleRoom(W(), up, taller)) grow(0.0f, taller, 0.0f, up);
}

void Grid::SetOrientation(bool forceLandscape) {
  Orientation = Engine().GetDevice().Orientation();
  AdjustArea(forceLandscape);
  TakeScreenshot();
}

void Grid::TakeScreenshot() {
  // Takes no picture: it fits the camera to Area, so Area must be adjusted first.
  if (Zoom != nullptr && Area != nullptr) Zoom->Set(*Area);
}

void Grid::PlaceBackButton() {
  if (BackButtonObject == nullptr || Camera == nullptr) return;
  // The corner is read from the camera, so this has to follow any refit. Half the button's size
  // plus the margin then brings the whole button inside the view.
  BottomLeft = Camera->ScreenToWorld({0.0f, 0.0f, 0.0f}).XY();
  const float margin = 0.01f * Camera->OrthographicSize();
  const Vec3 at = BackButtonObject->Position();
  BackButtonObject->SetPosition({BottomLeft.x + BackButtonBounds.x + margin,
                                 BottomLeft.y + BackButtonBounds.y + margin, at.z});
}

}  // namespace board
