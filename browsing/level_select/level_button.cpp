/*
 * Shows one level as a button and opens it when pressed. SetData attaches a level and picks
 * between number and picture; Update then redraws the pressed state and, if a saved board was
 * found, advances the frame's hue. Submit makes the level the loaded one and either starts it or
 * asks the select screen for the reset dialog. The level is only pointed to, so it must outlive
 * its use by the button.
 */
#include "browsing/level_select/level_button.h"

#include <string>

#include "browsing/level_select/cycling_frame.h"
#include "browsing/level_select/level_select_screen.h"
#include "model/application_model.h"
#include "platform/engine.h"
#include "platform/preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/sprite.h"

namespace browsing {
namespace {

using model::ApplicationModel;

// The pale yellow the cycling frame starts from (251, 255, 180).
const model::HSBColor kFrameStart{platform::Color{0.9843137f, 1.0f, 0.7058824f, 1.0f}};

// A saved board is stored under the level's own ID, so the presence of that key is the whole test.
bool HasSavedBoard(const model::LevelData& level) {
  const platform::PreferenceStore* prefs = platform::GetServices().prefs;
  return prefs != nullptr && prefs->HasKey(level.ID);
}

}  // namespace

void LevelButton::Init() {
  Text = Object().FindChild("Text");
  number_.Bind(Text);
  number_.CopyTextToOutline();
  if (platform::SceneObject* frame = Object().FindChild("BorderLight")) Border = frame->GetSprite();
  if (platform::SceneObject* face = Object().FindChild("White"))
    PressedBackground = face->GetSprite();
  // Background also serves as the mark that Init has run: Awake and SetData call Init only while
  // it is null.
  Background = Object().FindChild("Background");
  picture_ = Background != nullptr ? Background->GetSprite() : nullptr;
  // Kept below the orders 7 and 6 that Awake gives the number and its outline.
  if (picture_ != nullptr) picture_->SetOrder(5);
}

void LevelButton::Awake() {
  // A group can deal data to its buttons before their own creation step ran.
  if (Background == nullptr) Init();
  if (Border != nullptr) Border->SetColor(ApplicationModel::BorderColor);
  Color = platform::Color::White();
  number_.SetColors(ApplicationModel::BorderDarkColor, ApplicationModel::BorderColor);
  number_.SetOrders(7, 6);
}

void LevelButton::SetColor() {
  BorderColor = kFrameStart;
  if (Border != nullptr) Border->SetColor(ApplicationModel::BorderColor);
  PressedColor = ApplicationModel::BorderColor;
}

void LevelButton::SetData(model::LevelData& data) {
  if (Background == nullptr) Init();
  if (Border != nullptr) Border->SetColor(ApplicationModel::BorderColor);
  BorderColor = kFrameStart;
  HasSavedData = false;
  // Set before SetLevelNumber, which writes the number through this pointer; in the other order it
  // would overwrite the number of the level shown before.
  LevelData = &data;
  SetLevelNumber(data.LevelNumber);
  if (data.Solved) {
    // Pictures are made the first time a button shows them, then kept with the level.
    if (data.Texture == nullptr) data.CreateTexture();
    // The sprite is rebuilt only when the picture differs, so dealing the same solved level again
    // reuses it.
    if (data.Texture != nullptr && (Sprite == nullptr || Sprite->picture != data.Texture)) {
      Sprite = platform::MakeSprite(data.Texture, {0.5f, 0.5f}, static_cast<float>(data.Size));
    }
    if (picture_ != nullptr) picture_->SetSprite(Sprite);
  }
  if (Background != nullptr) Background->SetActive(data.Solved);
  HasSavedData = HasSavedBoard(data);
}

void LevelButton::SetLevelNumber(std::uint32_t number) {
  if (LevelData != nullptr) LevelData->LevelNumber = number;
  // Written only when it changes: a page turn may deal the same levels again.
  char digits[16];
  // The largest 32-bit number has ten digits, so it fits the buffer and the returned length is the
  // true text length.
  const std::string_view text(
      digits, static_cast<std::size_t>(std::snprintf(digits, sizeof digits, "%u", number)));
  if (number_.Text() != text) number_.SetText(text);
}

bool LevelButton::Solved() const {
  return LevelData != nullptr && LevelData->Solved;
}

void LevelButton::SetVisibility(bool visible) {
  Object().SetActive(visible);
  if (Background != nullptr) Background->SetActive(Solved());
  number_.SetVisible(!Solved());
}

void LevelButton::SetClickable(bool clickable) {
  if (platform::BoxCollider* collider = Object().GetCollider()) collider->SetEnabled(clickable);
}

// Runs every frame from Update, so the look follows Pressed without the code that sets the flag
// having to redraw. A solved level swaps picture and number; an unsolved one only changes colours.
void LevelButton::SetPressed(bool pressed) {
  Pressed = pressed;
  const bool solved = Solved();
  if (PressedBackground != nullptr) {
    PressedBackground->SetColor(!pressed ? Color
                                : solved ? ApplicationModel::BorderColor
                                         : ApplicationModel::BorderDarkColor);
  }
  if (solved) {
    if (picture_ != nullptr) picture_->SetVisible(!pressed);
    number_.SetVisible(pressed);
  } else {
    number_.SetColors(pressed ? platform::Color::White() : ApplicationModel::BorderDarkColor,
                      ApplicationModel::BorderColor);
  }
}

void LevelButton::RefreshBorderColor() {
  // Only the hue moves; saturation and brightness stay those of the starting yellow. A hue of 0.9
  // after 0.5 seconds would be 1.1, so it becomes 0.
  BorderColor.h = NextFrameHue(BorderColor.h, Engine().DeltaTime());
  if (Border != nullptr) Border->SetColor(BorderColor.ToColor());
}

void LevelButton::Update() {
  SetPressed(Pressed);
  if (HasSavedData) RefreshBorderColor();
}

void LevelButton::Submit() {
  if (PressedBackground != nullptr) PressedBackground->SetColor(Color);
  if (LevelData == nullptr) return;
  ApplicationModel::SetLoadedLevel(*LevelData);
  // Asks the store again instead of using HasSavedData, which only tells how things stood when
  // SetData ran.
  if (!HasSavedBoard(*LevelData) && !LevelData->Solved) {
    Engine().LoadScene("level1");
    return;
  }
  if (platform::SceneObject* screen = Engine().Find("LevelSelect")) {
    if (auto* select = screen->GetBehaviour<LevelSelectScreen>())
      select->ShowResetLevel(*LevelData);
  }
}

}  // namespace browsing
