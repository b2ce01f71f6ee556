// The small picture of the player's fills in the clue corner.
#include <algorithm>

#include "board/puzzle_board.h"
#include "platform/engine.h"
#include "platform/picture.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"

namespace board {

namespace {
constexpr platform::Color32 kInk{0, 0, 0, 255};
constexpr platform::Color32 kPaper{255, 255, 255, 255};
}  // namespace

void PuzzleBoard::CreateThumbnail() {
  if (Thumbnail != nullptr) Thumbnail->Destroy();
  ThumbnailTexture = std::make_shared<platform::Picture>(W(), H(), platform::FilterMode::Nearest,
                                                         platform::WrapMode::Clamp);
  ThumbnailTexture->Fill(kPaper);
  platform::Engine& engine = Engine();
  Thumbnail = engine.Instantiate("Thumbnail", PartParent());
  if (Thumbnail == nullptr) Thumbnail = &engine.CreateObject("Thumbnail", PartParent());
  platform::SpriteRenderer& sprite = Thumbnail->AddSprite();
  sprite.SetSprite(platform::MakeSprite(ThumbnailTexture, {0.5f, 0.5f},
                                        static_cast<float>(std::max(W(), H())), "thumbnail"));
  sprite.SetOrder(4);
  // The frame takes the bold grid lines' colour, so it reads as part of the board.
  if (platform::SceneObject* frame = Thumbnail->FindChild("Frame")) {
    if (platform::SpriteRenderer* art = frame->GetSprite()) {
      art->SetColor(BoldLineColor);
      // The frame art rims a square picture; a wide or tall board's picture is narrower on
      // one side, so the frame keeps its rim and shrinks to the picture there.
      if (W() != H() && art->GetSprite() != nullptr) {
        const platform::Vec2 size = art->GetSprite()->SizeInUnits();
        const float longer = static_cast<float>(std::max(W(), H()));
        const float pw = static_cast<float>(W()) / longer, ph = static_cast<float>(H()) / longer;
        const float rim = std::max(0.0f, size.x - 1.0f);
        if (size.x > 0.0f && size.y > 0.0f)
          frame->SetLocalScale({(pw + rim) / size.x, (ph + rim) / size.y, 1.0f});
      }
    }
  }
  MinMetaX = std::max(MinMetaX, static_cast<float>(LongestMeta));
  MinMetaY = std::max(MinMetaY, static_cast<float>(TallestMeta));
  float mx = MinMetaX, my = MinMetaY;
  if (W() > H()) my = my * static_cast<float>(W()) / static_cast<float>(H());
  if (H() > W()) mx = mx * static_cast<float>(H()) / static_cast<float>(W());
  const float scale = std::min(mx, my);
  const platform::Vec2 g = Origin();
  Thumbnail->SetLocalScale({scale, scale, 1.0f});
  Thumbnail->SetPosition({g.x - MinMetaX / 2, g.y + MinMetaY / 2, 0.0f});
}

void PuzzleBoard::UpdateThumbnail() {
  if (ThumbnailTexture == nullptr) return;
  for (int r = 0; r < H(); ++r) {
    for (int c = 0; c < W(); ++c) {
      const Tile* t = TileAt(c, r);
      ThumbnailTexture->SetPixel(c, H() - 1 - r,
                                 t != nullptr && t->State == TileState::Filled ? kInk : kPaper);
    }
  }
  ThumbnailTexture->Apply();
}

void PuzzleBoard::UpdateThumbnail(const Move& move) {
  if (ThumbnailTexture == nullptr || move.Tile == nullptr) return;
  ThumbnailTexture->SetPixel(move.Tile->XValue, H() - 1 - move.Tile->YValue,
                             move.Tile->State == TileState::Filled ? kInk : kPaper);
  ThumbnailTexture->Apply();
}

}  // namespace board
