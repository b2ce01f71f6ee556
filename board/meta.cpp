/*
 * Shows a clue number as a picture or as text and, frame by frame, brings its opacity in line with
 * Completed.
 */
#include "board/meta.h"

#include <string>

#include "platform/scene_object.h"

namespace board {

void Meta::Awake() {
  Sprite = Object().GetSprite();
}

void Meta::Update() {
  RefreshColor();
}

void Meta::SetValue(int value, const std::shared_ptr<const platform::Sprite>& sprite) {
  Value = value;
  if (sprite != nullptr) {
    // Awake leaves Sprite null when the object has no renderer, so one is added here on demand.
    if (Sprite == nullptr) Sprite = &Object().AddSprite();
    Sprite->SetSprite(sprite);
    return;
  }
  // No picture for this number: draw it as text so the clue is never silently missing.
  platform::TextRenderer& text = Object().AddText();
  text.SetText(std::to_string(value));
  text.SetSize(1.0f);
  text.SetFont("DejaVuSans-Bold");
  text.SetColor({0.1f, 0.1f, 0.1f, 1.0f});
  if (Sprite != nullptr) {
    text.SetOrder(Sprite->Order());
    Sprite->SetVisible(false);
  } else {
    text.SetOrder(7);
  }
}

void Meta::RefreshColor() {
  if (Completed == PrevCompleted) return;
  const platform::Color color =
      Completed ? platform::Color{1.0f, 1.0f, 1.0f, kCompletedAlpha} : platform::Color::White();
  if (Sprite != nullptr) Sprite->SetColor(color);
  if (platform::TextRenderer* text = Object().GetText()) {
    // Text keeps its own dark colour and takes over only the alpha, 55/255 or about 0.22 when
    // completed.
    platform::Color c = text->Color();
    c.a = color.a;
    text->SetColor(c);
  }
  PrevCompleted = Completed;
}

}  // namespace board
