#pragma once

#include <array>

#include "platform/behaviour.h"
#include "platform/device.h"
#include "shell/pack_select/pack_pages.h"
#include "ui/orientation_table.h"
#include "ui/press_routing.h"

namespace model {
struct LevelPackData;
}

namespace platform {
class Camera;
class SceneObject;
class SoundSource;
}  // namespace platform

namespace browsing {
class PageButton;
}

namespace ui {
class Camera2D;
class PressTarget;
}  // namespace ui

namespace shell {

class PackSelectButton;

// The pack select screen (scene "PackSelect"): the original set and fifteen level packs, one
// button each with its solved levels, four to a page upright and eight on the side.
class PackSelectScreen : public platform::Behaviour {
 public:
  // Sound sources: [0] pack buttons, [1] page buttons and back.
  platform::SoundSource* PackSound = nullptr;
  platform::SoundSource* PageSound = nullptr;
  platform::SceneObject* LabelColored = nullptr;
  // OriginalPack, then LevelPack1..LevelPack15.
  std::array<PackSelectButton*, kPackButtonCount> Packs{};
  platform::SceneObject* BackButton = nullptr;
  browsing::PageButton* NextButton = nullptr;
  browsing::PageButton* PrevButton = nullptr;
  platform::SceneObject* BGScene = nullptr;
  platform::Camera* Camera = nullptr;
  ui::Camera2D* CameraFit = nullptr;
  int CurrentPage = 0;
  // Unset until the first layout, so the first check always lays out.
  bool OrientationApplied = false;
  platform::ScreenOrientation Orientation = platform::ScreenOrientation::Portrait;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetPage(int page);
  void NextPage();
  void PrevPage();
  void SetOrientation();
  void UpdateBackButtonPosition();
  void RefreshPackButtonText();
  void OpenPack(int packID, const model::LevelPackData& levelPackData,
                PackSelectButton& packSelectButton);

  // What a test needs to see.
  struct Snapshot {
    int page;
    bool landscape;
    PackPageView view;
  };
  Snapshot Snap() const;

 private:
  bool Landscape() const;
  void BuildLayout();
  void FitCamera();

  ui::PressRouter router_;
  ui::OrientationTable layout_;
  std::array<bool, kPackButtonCount> filled_{};
  platform::SceneObject* nextObject_ = nullptr;
  platform::SceneObject* prevObject_ = nullptr;
  platform::SceneObject* backBorder_ = nullptr;
  ui::PressTarget* back_ = nullptr;
};

}  // namespace shell
