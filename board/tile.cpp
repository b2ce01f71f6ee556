/*
 * Makes a tile's State visible on its child objects. Awake finds the children and hides them; from
 * then on Animate compares State with CurrentState, which records what was last shown, and starts
 * a grow, a shrink or an instant switch to the X. Running tweeners are stepped in the same call
 * and their positions reach the fill and border through ApplyScales. The outline stands apart from
 * this and changes only through SetOutline after Awake. Missing children are skipped throughout.
 */
#include "board/tile.h"

#include <algorithm>

#include "board/placeholder_art.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace board {

Tile::Tile()
    : TweenerWidthGrow(0.0f, 1.0f, kAnimationSeconds, &Exponential::EaseOut),
      TweenerHeightGrow(0.0f, 1.0f, kAnimationSeconds, &Exponential::EaseOut),
      TweenerWidthShrink(1.0f, 0.0f, kAnimationSeconds, &Exponential::EaseIn),
      TweenerHeightShrink(1.0f, 0.0f, kAnimationSeconds, &Exponential::EaseIn) {}

void Tile::Awake() {
  platform::SceneObject& self = Object();
  X = self.FindChild("X");
  Fill = self.FindChild("Fill");
  Border = self.FindChild("Border");
  platform::SceneObject* outline = self.FindChild("Outline");
  PlaceholderArt& art = PlaceholderArt::Instance();
  art.FillMissing(X, PlaceholderArt::Kind::Cross);
  art.FillMissing(Fill, PlaceholderArt::Kind::Square);
  art.FillMissing(Border, PlaceholderArt::Kind::Square);
  art.FillMissing(outline, PlaceholderArt::Kind::Square);
  Outline = outline != nullptr ? outline->GetSprite() : nullptr;
  if (Outline != nullptr) Outline->SetVisible(false);
  if (Fill != nullptr) {
    // The fill's x scale is its resting size for both axes, and ApplyScales derives the margin
    // from it.
    Scale = Fill->LocalScale().x;
    Fill->SetActive(false);
  }
  if (Border != nullptr) Border->SetActive(false);
  if (X != nullptr) X->SetActive(false);
  ResetTweeners();
}

void Tile::Update() {
  Animate(Engine().DeltaTime());
}

void Tile::SetColor(const platform::Color& color) {
  if (Fill != nullptr && Fill->GetSprite() != nullptr) Fill->GetSprite()->SetColor(color);
}

void Tile::SetBorderColor(const platform::Color& color) {
  if (Border != nullptr && Border->GetSprite() != nullptr) Border->GetSprite()->SetColor(color);
}

void Tile::SetOutline(bool visible, const std::shared_ptr<const platform::Sprite>& sprite,
                      const platform::Color& color) {
  if (Outline == nullptr) return;
  Outline->SetVisible(visible);
  // A null sprite keeps the current picture, while visibility and colour still apply.
  if (sprite != nullptr && Outline->GetSprite() != sprite) Outline->SetSprite(sprite);
  Outline->SetColor(color);
}

// A Tweener is constructed running and Reset leaves that as it is, so each one also needs Stop to
// wait for its Start.
void Tile::ResetTweeners() {
  TweenerWidthGrow.Reset(0.0f, 1.0f);
  TweenerWidthGrow.Stop();
  TweenerHeightGrow.Reset(0.0f, 1.0f);
  TweenerHeightGrow.Stop();
  TweenerWidthShrink.Reset(1.0f, 0.0f);
  TweenerWidthShrink.Stop();
  TweenerHeightShrink.Reset(1.0f, 0.0f);
  TweenerHeightShrink.Stop();
}

void Tile::ShowFillAndBorder(bool visible) {
  if (Fill != nullptr) Fill->SetActive(visible);
  if (Border != nullptr) Border->SetActive(visible);
}

void Tile::ApplyScales(float w, float v) {
  // The ring grows first; the fill follows once the ring is wider than the fill's margin.
  const float margin = 1.0f - Scale;
  // With Scale 0.8 the margin is 0.2: a ring at 0.5 gives a fill of 0.3, and a ring at 0.1 gives 0
  // rather than a negative, mirrored scale. At 1 the fill is back at 0.8.
  if (Fill != nullptr) {
    Fill->SetLocalScale({std::max(0.0f, w - margin), std::max(0.0f, v - margin), 1.0f});
  }
  if (Border != nullptr) Border->SetLocalScale({w, v, 1.0f});
}

void Tile::Animate(float seconds) {
  // A change that arrives during an animation drops it, and the new one starts from its own first
  // value. A State that changes and returns between two calls is not noticed.
  if (State != CurrentState) {
    ResetTweeners();
    if (State == TileState::Crossed) {
      if (CurrentState != TileState::Crossed) {
        if (Fill != nullptr) Fill->SetLocalScale({Scale, Scale, 1.0f});
        if (Border != nullptr) Border->SetLocalScale({1.0f, 1.0f, 1.0f});
        ShowFillAndBorder(false);
        if (X != nullptr) X->SetActive(true);
        Growing = Shrinking = false;
      }
    } else if (State == TileState::Filled) {
      ResetTweeners();
      TweenerWidthGrow.Start();
      TweenerHeightGrow.Start();
      Growing = true;
      Shrinking = false;
      ShowFillAndBorder(true);
      if (X != nullptr) X->SetActive(false);
    } else {
      // Coming from Crossed, the fill and border are already inactive, so the X just disappears
      // and the shrink runs unseen.
      ResetTweeners();
      TweenerWidthShrink.Start();
      TweenerHeightShrink.Start();
      Growing = false;
      Shrinking = true;
      if (X != nullptr) X->SetActive(false);
    }
    CurrentState = State;
  }
  if (Growing) {
    TweenerWidthGrow.Update(seconds);
    TweenerHeightGrow.Update(seconds);
    ApplyScales(TweenerWidthGrow.Position(), TweenerHeightGrow.Position());
    // The update that sets Done also sets the end value, so full size has been applied before
    // growing stops. Width can speak for height because both start together with the same curve
    // and duration.
    if (TweenerWidthGrow.Done) Growing = false;
  }
  if (Shrinking) {
    TweenerWidthShrink.Update(seconds);
    TweenerHeightShrink.Update(seconds);
    ApplyScales(TweenerWidthShrink.Position(), TweenerHeightShrink.Position());
    // Resting scales return in the same step that hides the parts, so they are not left at zero
    // size.
    if (TweenerWidthShrink.Position() <= 0.0f) {
      if (Fill != nullptr) Fill->SetLocalScale({Scale, Scale, 1.0f});
      if (Border != nullptr) Border->SetLocalScale({1.0f, 1.0f, 1.0f});
      ShowFillAndBorder(false);
    }
    if (TweenerWidthShrink.Done) Shrinking = false;
  }
}

}  // namespace board
