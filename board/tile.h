#pragma once

#include <memory>

#include "board/tweener.h"
#include "model/enums.h"
#include "platform/behaviour.h"
#include "platform/color.h"

namespace platform {
class SceneObject;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

namespace board {

using model::TileState;

// One cell of the board: what the player has put on it, its solution bit, and the animation
// that makes a change of state visible. The rules read and write the model fields only, so a
// Tile works without a scene object in tests.
class Tile : public platform::Behaviour {
 public:
  static constexpr float kAnimationSeconds = 0.1f;

  Tile();

  // Model.
  int XValue = 0;
  int YValue = 0;
  TileState State = TileState::Empty;
  bool SolvedState = false;

  void SetSolvedState(bool state) { SolvedState = state; }
  bool GetSolvedState() const { return SolvedState; }
  // The tile agrees with the solution; crossed counts like empty.
  bool IsSolvedState() const {
    return SolvedState ? State == TileState::Filled : State != TileState::Filled;
  }

  // Visuals.
  TileState CurrentState = TileState::Empty;
  platform::SpriteRenderer* Outline = nullptr;
  platform::SceneObject* X = nullptr;
  platform::SceneObject* Fill = nullptr;
  platform::SceneObject* Border = nullptr;
  Tweener TweenerWidthGrow;
  Tweener TweenerHeightGrow;
  Tweener TweenerWidthShrink;
  Tweener TweenerHeightShrink;
  bool Growing = false;
  bool Shrinking = false;
  float Scale = 1.0f;

  void Awake() override;
  void Update() override;

  void SetColor(const platform::Color& color);
  void SetBorderColor(const platform::Color& color);
  void SetOutline(bool visible, const std::shared_ptr<const platform::Sprite>& sprite,
                  const platform::Color& color);
  void ResetTweeners();
  // One animation step of `seconds`; Update passes the frame's duration.
  void Animate(float seconds);

 private:
  void ApplyScales(float w, float v);
  void ShowFillAndBorder(bool visible);
};

}  // namespace board
