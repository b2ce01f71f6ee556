#pragma once

#include "platform/behaviour.h"
#include "ui/outlined_label.h"

namespace shell {

// A widget whose child "Text" is an outlined label: the template writes the text once and the
// six outline copies take it when the widget is created.
class LabelWidget : public platform::Behaviour {
 public:
  void Awake() override;
  ui::OutlinedLabel& Label() { return label_; }

 protected:
  ui::OutlinedLabel label_;
};

// An outlined label in the theme's text colours: the child "Text" draws at order 6 in
// TextColor, its six outline copies at order 5 in BorderColor. No fields.
class BoldLabel : public LabelWidget {
 public:
  void Start() override;
};

// The coloured heading ("LabelColored"): a plate of "Background" (TileColor), "BorderLight"
// (BorderColor) and "BorderDark" (BorderDarkColor) under an outlined "Text" whose copies take
// BorderDarkColor. The text and its colour come from the scene; the label's drawing order is
// the field "TextOrder" (default 6), the copies one below.
class LabelColored : public LabelWidget {
 public:
  void Start() override;
};

}  // namespace shell
