/*
 * Moves a label's scale out of its object and into its glyph sizes. Bind records the sizes,
 * offsets and picture scales, and SetScale multiplies those records, so repeated calls never
 * compound.
 */
#include "board/scaled_label.h"

#include "platform/scene_object.h"

namespace board {

void ScaledLabel::Bind(platform::SceneObject* label) {
  label_ = label;
  copies_ = 0;
  scale_ = 1.0f;
  if (label == nullptr) return;
  if (const platform::TextRenderer* t = label->GetText()) baseSize_ = t->Size();
  const float objectScale = label->LocalScale().y;
  pictures_ = 0;
  for (platform::SceneObject* child : label->Children()) {
    // A child with both a text and a sprite counts as a text copy. Children past the eighth of
    // either kind keep their own size.
    if (child->GetText() == nullptr && child->GetSprite() != nullptr && pictures_ < kMaxCopies) {
      picture_[pictures_] = child;
      pictureScale_[pictures_] = child->LocalScale();
      ++pictures_;
      continue;
    }
    if (copies_ >= kMaxCopies || child->GetText() == nullptr) continue;
    copy_[copies_] = child;
    copySize_[copies_] = child->GetText()->Size();
    copyOffset_[copies_] = child->LocalPosition();
    ++copies_;
  }
  // The object's scale was read above, before this reset: size 40 at scale 0.5 becomes size 20 at
  // scale 1.
  label->SetLocalScale({1.0f, 1.0f, 1.0f});
  SetScale(objectScale);
}

void ScaledLabel::SetScale(float scale) {
  scale_ = scale;
  if (label_ == nullptr) return;
  if (platform::TextRenderer* t = label_->GetText()) t->SetSize(baseSize_ * scale);
  for (int i = 0; i < copies_; ++i) {
    copy_[i]->GetText()->SetSize(copySize_[i] * scale);
    copy_[i]->SetLocalPosition(copyOffset_[i] * scale);
  }
  for (int i = 0; i < pictures_; ++i) {
    const platform::Vec3 b = pictureScale_[i];
    picture_[i]->SetLocalScale({b.x * scale, b.y * scale, b.z});
  }
}

}  // namespace board
