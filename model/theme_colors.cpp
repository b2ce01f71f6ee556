/*
 * Builds the whole colour theme from one tile colour and reads that tile colour from the
 * preferences. LoadColors parses the stored text and hands a readable value to ApplyThemeColor,
 * which copies the family computed by DeriveThemeFamily into the model's colour fields. RGB2HSL
 * supplies the hue that picks the highlight.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "model/application_model.h"
#include "model/color_text.h"
#include "model/colors.h"
#include "platform/preference_store.h"
#include "platform/services.h"

namespace model {

namespace {

constexpr platform::Color kMidGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr platform::Color kLightYellow{244.0f / 255.0f, 244.0f / 255.0f, 154.0f / 255.0f, 1.0f};
constexpr platform::Color kLightBlue{154.0f / 255.0f, 215.0f / 255.0f, 246.0f / 255.0f, 1.0f};

}  // namespace

// Returns true only when a stored colour was read and the full theme applied. On both false paths
// just TileColor is set, and the other theme colours keep the values they had.
bool ApplicationModel::LoadColors() {
  platform::PreferenceStore* prefs = platform::GetServices().prefs;
  if (prefs == nullptr || !prefs->HasKey(keys::TileColor)) {
    TileColor = kMidGrey;
    return false;
  }
  const std::optional<platform::Color> stored = ParseColor(prefs->GetString(keys::TileColor));
  if (!stored) {
    // An unreadable value is replaced, so the next start reads mid grey without this detour.
    TileColor = kMidGrey;
    prefs->SetString(keys::TileColor, FormatColor(TileColor));
    prefs->Save();
    return false;
  }
  ApplyThemeColor(*stored);
  return true;
}

ThemeFamily DeriveThemeFamily(const platform::Color& tile) {
  const platform::Color black = platform::Color::Black();
  const platform::Color white = platform::Color::White();
  ThemeFamily family;
  family.Text = Lerp(tile, black, 0.8f);
  family.BorderDark = Lerp(tile, black, 0.35f);
  family.Tile = tile;
  family.Border = Lerp(tile, white, 0.45f);
  family.Background = Lerp(tile, white, 0.75f);
  // Only the hue is used below. A grey leaves it at 0, outside the yellow band.
  float h = 0.0f;
  float s = 0.0f;
  float l = 0.0f;
  ApplicationModel::RGB2HSL(tile, h, s, l);
  // Both bounds are exclusive: greens to violets get yellow, reds, oranges and greys blue.
  family.Highlight = h > 0.38f && h < 0.75f ? kLightYellow : kLightBlue;
  return family;
}

void ApplicationModel::ApplyThemeColor(const platform::Color& tile) {
  const ThemeFamily family = DeriveThemeFamily(tile);
  TextColor = family.Text;
  BorderDarkColor = family.BorderDark;
  TileColor = family.Tile;
  BorderColor = family.Border;
  BackgroundColor = family.Background;
  HighlightColor = family.Highlight;
}

void ApplicationModel::RGB2HSL(const platform::Color& rgb, float& h, float& s, float& l) {
  h = s = l = 0.0f;
  const float red = rgb.r;
  const float green = rgb.g;
  const float blue = rgb.b;
  const float max = std::max({red, green, blue});
  const float min = std::min({red, green, blue});
  l = (max + min) / 2.0f;
  if (l <= 0.0f) return;
  const float d = max - min;
  s = d;
  // A grey has no hue, and leaving here keeps the divisions by d below from dividing by zero.
  if (!(d > 0.0f)) {
    s = 0.0f;
    return;
  }
  s = l <= 0.5f ? d / (max + min) : d / (2.0f - max - min);
  const float rr = (max - red) / d;
  const float gg = (max - green) / d;
  const float bb = (max - blue) / d;
  if (red == max) {
    // Counts in sixths of the colour circle. Pure red has bb = 1, so h is 6 and ends as 1.0, not
    // 0; pure green ends as 2 / 6.
    h = green == min ? 5.0f + bb : 1.0f - gg;
  } else if (green == max) {
    h = blue == min ? 1.0f + rr : 3.0f - bb;
  } else {
    h = red == min ? 3.0f + gg : 5.0f - rr;
  }
  h /= 6.0f;
}

}  // namespace model
