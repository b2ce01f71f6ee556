/*
 * Keeps a text object and its outline copies in step, and scales them together through glyph
 * sizes. Binding comes first, since it collects the copies that the setters loop over. Scaling
 * needs a second binding step that records sizes and offsets; later scales are computed from that
 * record.
 */
#include "ui/outlined_label.h"

#include <algorithm>

#include "platform/scene_object.h"

namespace ui {
namespace {

constexpr std::array<std::string_view, OutlinedLabel::kCopies> kCopyNames = {
    "Border1", "Border2", "Border3", "Border4", "Border5", "Border6"};

}  // namespace

// Binding again drops the recorded scale data, so BindScale must run again before SetScale changes
// the look.
void OutlinedLabel::Bind(platform::SceneObject* text) {
  text_ = text;
  copies_ = 0;
  scaleBound_ = false;
  scale_ = 1.0f;
  if (text == nullptr) return;
  for (std::string_view name : kCopyNames) {
    platform::SceneObject* copy = text->FindChild(name);
    // Found copies are packed to the front of copy_, each with a text part, which is why the loops
    // up to copies_ use GetText() without a null check.
    if (copy == nullptr || copy->GetText() == nullptr) continue;
    copy_[static_cast<std::size_t>(copies_++)] = copy;
  }
}

platform::TextRenderer* OutlinedLabel::MainText() const {
  return text_ != nullptr ? text_->GetText() : nullptr;
}

void OutlinedLabel::CopyTextToOutline() {
  const platform::TextRenderer* main = MainText();
  if (main == nullptr) return;
  for (int i = 0; i < copies_; ++i) {
    platform::TextRenderer* t = copy_[static_cast<std::size_t>(i)]->GetText();
    t->SetText(main->Text());
    t->SetFont(main->Font());
    t->SetSize(main->Size());
    t->SetAlignment(main->Alignment());
  }
}

void OutlinedLabel::SetText(std::string_view text) {
  if (platform::TextRenderer* main = MainText()) main->SetText(text);
  for (int i = 0; i < copies_; ++i) copy_[static_cast<std::size_t>(i)]->GetText()->SetText(text);
}

std::string_view OutlinedLabel::Text() const {
  const platform::TextRenderer* main = MainText();
  return main != nullptr ? std::string_view(main->Text()) : std::string_view();
}

void OutlinedLabel::SetOrders(int text, int outline) {
  if (platform::TextRenderer* main = MainText()) main->SetOrder(text);
  for (int i = 0; i < copies_; ++i)
    copy_[static_cast<std::size_t>(i)]->GetText()->SetOrder(outline);
}

void OutlinedLabel::SetColors(const platform::Color& text, const platform::Color& outline) {
  if (platform::TextRenderer* main = MainText()) main->SetColor(text);
  SetOutlineColor(outline);
}

void OutlinedLabel::SetOutlineColor(const platform::Color& outline) {
  for (int i = 0; i < copies_; ++i)
    copy_[static_cast<std::size_t>(i)]->GetText()->SetColor(outline);
}

void OutlinedLabel::SetVisible(bool visible) {
  if (platform::TextRenderer* main = MainText()) main->SetVisible(visible);
  for (int i = 0; i < copies_; ++i)
    copy_[static_cast<std::size_t>(i)]->GetText()->SetVisible(visible);
}

// Takes the largest absolute y offset among the copies, so offsets of 0.02 and -0.03 give 0.03,
// and a label without copies gives 0.
float OutlinedLabel::OutlineReach() const {
  float reach = 0.0f;
  for (int i = 0; i < copies_; ++i) {
    const float y = copy_[static_cast<std::size_t>(i)]->LocalPosition().y;
    reach = std::max(reach, y < 0.0f ? -y : y);
  }
  return reach;
}

// Moves the object's scale into the glyph sizes. An object scale of 0.175 with text size 10 ends
// as object scale 1 with size 1.75, and a copy offset of 0.1 becomes 0.0175, which keeps its
// place. Only the y scale is carried over.
void OutlinedLabel::BindScale() {
  if (text_ == nullptr) return;
  if (const platform::TextRenderer* main = MainText()) baseSize_ = main->Size();
  for (int i = 0; i < copies_; ++i) {
    const auto k = static_cast<std::size_t>(i);
    copySize_[k] = copy_[k]->GetText()->Size();
    copyOffset_[k] = copy_[k]->LocalPosition();
  }
  pictures_ = 0;
  for (platform::SceneObject* child : text_->Children()) {
    // Children with text are left out, as the outline copies are resized separately; only sprite
    // children count as pictures, up to kMaxPictures.
    if (child->GetText() != nullptr || child->GetSprite() == nullptr) continue;
    if (pictures_ >= kMaxPictures) break;
    picture_[static_cast<std::size_t>(pictures_)] = child;
    pictureScale_[static_cast<std::size_t>(pictures_)] = child->LocalScale();
    ++pictures_;
  }
  const float objectScale = text_->LocalScale().y;
  text_->SetLocalScale({1.0f, 1.0f, 1.0f});
  // Must be set before the SetScale call, which otherwise would just store the number.
  scaleBound_ = true;
  SetScale(objectScale);
}

// Each call multiplies the recorded values, not the current ones, so a scale animated frame by
// frame does not compound: 0.5 twice still gives half size. Before BindScale only scale_ changes.
void OutlinedLabel::SetScale(float scale) {
  scale_ = scale;
  if (!scaleBound_) return;
  if (platform::TextRenderer* main = MainText()) main->SetSize(baseSize_ * scale);
  for (int i = 0; i < copies_; ++i) {
    const auto k = static_cast<std::size_t>(i);
    copy_[k]->GetText()->SetSize(copySize_[k] * scale);
    copy_[k]->SetLocalPosition(copyOffset_[k] * scale);
  }
  for (int i = 0; i < pictures_; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const platform::Vec3 b = pictureScale_[k];
    picture_[k]->SetLocalScale({b.x * scale, b.y * scale, b.z});
  }
}

}  // namespace ui
