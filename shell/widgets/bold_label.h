#pragma once

#include "platform/behaviour.h"
#include "ui/outlined_label.h"

namespace shell {

// An outlined label in the theme's text colours: the child "Text" draws at order 6 in
// TextColor, its six outline copies at order 5 in BorderColor. No fields.
class BoldLabel : public platform::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  ui::OutlinedLabel& Label() { return label_; }

 private:
  ui::OutlinedLabel label_;
};

// The coloured heading ("LabelColored"): a plate of "Background" (TileColor), "BorderLight"
// (BorderColor) and "BorderDark" (BorderDarkColor) under an outlined "Text" whose copies take
// BorderDarkColor. The text and its colour come from the scene; the label's drawing order is
// the field "TextOrder" (default 6), the copies one below.
class LabelColored : public platform::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  ui::OutlinedLabel& Label() { return label_; }

 private:
  ui::OutlinedLabel label_;
};

}  // namespace shell
