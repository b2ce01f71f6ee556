/*
 * Draws progress as a fill scaled along x plus a line of text. Init finds the parts and records
 * the full width, Start colours them, and Set turns a count into both scale and text.
 */
#include "browsing/widgets/progress_bar.h"

#include <charconv>
#include <cstdio>

#include "model/application_model.h"
#include "platform/scene_object.h"

namespace browsing {
namespace {

// The shortest decimal form: whole numbers have no decimal point.
std::string Shortest(float v) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  // to_chars writes no terminating zero, so the string's end comes from result.ptr.
  return std::string(buffer, result.ptr);
}

platform::SpriteRenderer* SpriteOf(platform::SceneObject* o) {
  return o != nullptr ? o->GetSprite() : nullptr;
}

}  // namespace

void ProgressBar::Init() {
  BorderLight = SpriteOf(Object().FindChild("BorderLight"));
  fill_ = Object().FindChild("Background");
  Background = SpriteOf(fill_);
  BorderBlack2 = SpriteOf(Object().FindChild("BorderBlack2"));
  Text = Object().FindChild("Text");
  label_.Bind(Text);
  label_.CopyTextToOutline();
  // Taken from the fill's present scale, so Init belongs before Set: run on a half-full bar, it
  // would make that half the new full width.
  Max = fill_ != nullptr ? fill_->LocalScale().x : 0.0f;
}

void ProgressBar::Start() {
  using model::ApplicationModel;
  if (BorderLight != nullptr) BorderLight->SetColor(ApplicationModel::BorderColor);
  if (BorderBlack2 != nullptr) BorderBlack2->SetColor(ApplicationModel::BackgroundColor);
  if (Background != nullptr) Background->SetColor(ApplicationModel::BorderDarkColor);
  label_.SetOrders(10, 9);
  if (Text != nullptr && Text->GetText() != nullptr)
    label_.SetColors(Text->GetText()->Color(), platform::Color::Black());
}

std::string ProgressBar::CountLine(float value, float maxvalue) {
  std::string line = Shortest(value) + " / " + Shortest(maxvalue);
  if (value == maxvalue) return line + "  (DONE)";
  char percent[48];
  std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(value / maxvalue * 100.0f));
  return line + "    [" + percent + "%]";
}

void ProgressBar::Set(float value, float maxvalue) {
  // Avoids a division by zero and leaves the text untouched too.
  if (maxvalue == 0.0f) return;
  if (fill_ != nullptr) {
    platform::Vec3 s = fill_->LocalScale();
    // With Max 2, 10 of 40 gives a scale of 0.5.
    s.x = value / maxvalue * Max;
    fill_->SetLocalScale(s);
  }
  SetText(CountLine(value, maxvalue));
}

void ProgressBar::SetText(std::string_view text) {
  if (Text != nullptr) label_.SetText(text);
}

}  // namespace browsing
