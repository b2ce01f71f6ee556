#pragma once

#include <cstdint>
#include <memory>

#include "model/colors.h"
#include "platform/behaviour.h"
#include "platform/color.h"
#include "ui/outlined_label.h"
#include "ui/press_target.h"

namespace model {
struct LevelData;
}
namespace platform {
class SpriteRenderer;
struct Sprite;
}  // namespace platform

namespace browsing {

// One level on the level select screen: its number on a white face in the theme frame; a
// solved level shows its solution picture instead (its number while pressed); a level with a
// saved board has a frame that runs through the hues.
class LevelButton : public platform::Behaviour, public ui::PressTarget {
 public:
  model::LevelData* LevelData = nullptr;                  // not owned
  platform::SpriteRenderer* PressedBackground = nullptr;  // the face, child "White"
  platform::Color PressedColor;
  platform::Color Color = platform::Color::White();
  platform::SceneObject* Background = nullptr;  // the solution picture
  platform::SceneObject* Text = nullptr;        // the number, outlined
  std::shared_ptr<const platform::Sprite> Sprite;
  model::HSBColor BorderColor;  // the cycling frame's state
  bool HasSavedData = false;
  platform::SpriteRenderer* Border = nullptr;  // the frame, child "BorderLight"

  void Awake() override;
  void Update() override;

  void Init();
  void SetColor();
  void SetClickable(bool clickable);
  void SetVisibility(bool visible);
  void SetPressed(bool pressed);
  void SetLevelNumber(std::uint32_t number);
  void RefreshBorderColor();
  void SetData(model::LevelData& data);
  // Opens the level, or the reset-level dialog for a solved level or one with a saved board.
  void Submit() override;

 private:
  bool Solved() const;
  ui::OutlinedLabel number_;
  platform::SpriteRenderer* picture_ = nullptr;
};

}  // namespace browsing
