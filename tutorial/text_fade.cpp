/*
 * Fades in two lines of text in turn; the second delay starts counting only after the first has
 * run out.
 */
#include "tutorial/text_fade.h"

#include "model/colors.h"

namespace tutorial {

void TextFade::Advance(float seconds) {
  if (Text1Delay >= 0.0f) {
    Text1Delay -= seconds;
    return;
  }
  Step(First);
  if (Text2Delay >= 0.0f) {
    Text2Delay -= seconds;
    return;
  }
  Step(Second);
}

void TextFade::Step(Look& look) {
  // Starting from alpha 0, the first frames give 0.08, then 0.1536.
  look.text = model::Lerp(look.text, platform::Color::Black(), kShare);
  look.outline = model::Lerp(look.outline, platform::Color::White(), kShare);
}

}  // namespace tutorial
