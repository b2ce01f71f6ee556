/*
 * Builds the picture once, in Awake: the pattern becomes a list of rows, the widest row and the
 * row count fix the top left corner, and each character then gets a child tile. If a tile cannot
 * be made the layout stops there, keeping the tiles already placed.
 */
#include "app/demo/demo_picture.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace app::demo {

void DemoPicture::Awake() {
  const nlohmann::json& json = Fields().Json();
  std::vector<std::string> rows;
  if (auto it = json.find("pattern"); it != json.end() && it->is_array()) {
    for (const auto& row : *it) {
      // An entry that is not a string is skipped and leaves no gap: the rows after it move up.
      if (row.is_string()) rows.push_back(row.get<std::string>());
    }
  }
  const std::string templateName = Fields().String("template", "DemoTile");
  const float spacing = Fields().Float("spacing", 1.0f);
  const platform::Color fill = Fields().Color("fillColor", platform::Color::White());
  const platform::Color empty = Fields().Color("emptyColor", {1.0f, 1.0f, 1.0f, 0.15f});

  std::size_t columns = 0;
  for (const std::string& row : rows) columns = std::max(columns, row.size());
  // Five columns at spacing 1 give left = -2, so tiles run from -2 to 2. Shorter rows start at the
  // same left edge. The checks for zero keep the unsigned size - 1 from wrapping round.
  const float left = -0.5f * spacing * static_cast<float>(columns > 0 ? columns - 1 : 0);
  const float top = 0.5f * spacing * static_cast<float>(rows.empty() ? 0 : rows.size() - 1);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      platform::SceneObject* tile = Engine().Instantiate(templateName, &Object());
      if (tile == nullptr) return;  // the engine has logged why
      tile->SetName("Tile" + std::to_string(r) + "_" + std::to_string(c));
      tile->SetLocalPosition(
          {left + spacing * static_cast<float>(c), top - spacing * static_cast<float>(r), 0.0f});
      if (platform::SpriteRenderer* sprite = tile->GetSprite()) {
        sprite->SetColor(rows[r][c] == '#' ? fill : empty);
      }
      tile->MarkStatic();
    }
  }
}

}  // namespace app::demo
