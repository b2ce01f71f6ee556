#pragma once

#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "ui/outlined_label.h"

namespace platform {
class SpriteRenderer;
}

namespace browsing {

// A bar of solved levels: an outer frame "BorderLight", a trough "BorderBlack2", a fill
// "Background" whose x scale shows the fraction solved, and an outlined count line "Text".
class ProgressBar : public platform::Behaviour {
 public:
  platform::SpriteRenderer* BorderLight = nullptr;
  platform::SpriteRenderer* Background = nullptr;
  platform::SpriteRenderer* BorderBlack2 = nullptr;
  platform::SceneObject* Text = nullptr;
  // The fill's x scale when the bar was created: a full bar.
  float Max = 0.0f;

  void Awake() override { Init(); }
  void Start() override;
  // Finds the parts and records Max (again: pack buttons call it when they are created).
  void Init();
  // Shows `value` solved of `maxvalue`; with `maxvalue` 0 the bar stays as the scene made it.
  void Set(float value, float maxvalue);
  // Writes the count line and its outline copies.
  void SetText(std::string_view text);

  // "7 / 40    [17.50%]", "40 / 40  (DONE)".
  static std::string CountLine(float value, float maxvalue);

 private:
  platform::SceneObject* fill_ = nullptr;
  ui::OutlinedLabel label_;
};

}  // namespace browsing
