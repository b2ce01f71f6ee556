#pragma once

#include <array>
#include <optional>
#include <string>

#include "browsing/level_select/level_paging.h"
#include "model/level_pack_data.h"
#include "platform/behaviour.h"
#include "platform/device.h"
#include "ui/orientation_table.h"
#include "ui/outlined_label.h"
#include "ui/press_routing.h"
#include "ui/press_target.h"

namespace platform {
class Camera;
class SoundSource;
}  // namespace platform
namespace ui {
class Camera2D;
}

namespace browsing {

class LevelButton;
class NextButton;
class PrevButton;
class ResetLevel;
class ResetLevelButton;

// The level select screen ("LevelSelect"): the levels of one size of one pack as numbered
// buttons, one page of sixteen in portrait and two pages in landscape, with page buttons, a
// back button and the reset-level dialog for solved levels and saved boards.
class LevelSelectScreen : public platform::Behaviour {
 public:
  static constexpr int kButtons = LevelPaging::kButtonsPerGroup;

  // Click (level and dialog buttons), back, page turn.
  std::array<platform::SoundSource*, 3> AudioSources{};
  std::array<LevelButton*, kButtons> LevelButtons1{};
  std::array<LevelButton*, kButtons> LevelButtons2{};
  browsing::NextButton* NextButton = nullptr;
  browsing::PrevButton* PrevButton = nullptr;
  ui::PressTarget* BackButton = nullptr;
  platform::SceneObject* CancelButton = nullptr;
  int PageCount = 0;
  int CurrentPage = 0;
  model::PageMap* Levels = nullptr;  // owned by the pack
  platform::SceneObject* LabelColored = nullptr;
  browsing::ResetLevel* ResetLevelBox = nullptr;
  ResetLevelButton* ResetLevelYes = nullptr;
  ResetLevelButton* ResetLevelNo = nullptr;
  ResetLevelButton* ViewCompletedLevel = nullptr;
  platform::SceneObject* BGScene = nullptr;
  std::optional<platform::ScreenOrientation> Orientation;
  platform::Camera* Camera = nullptr;
  std::string PageSaveKey;

  void Awake() override;
  void Start() override;
  void Update() override;

  void InitLevelButtons();
  void LoadData();
  void SetPage(int page);
  void NextPage();
  void PrevPage();
  void HideAllLevelButtons();
  void EnableAllColliders();
  void DisableAllColliders();
  void SetOrientation();
  void ShowResetLevel(model::LevelData& data);
  void HideResetLevel();

  // What a test reads back.
  struct Snapshot {
    int page = 0;
    int pageCount = 0;
    bool next = false, prev = false, dialog = false;
    bool restart = false, viewSolution = false;
    std::string openLabel;
  };
  Snapshot Snap() const;

 private:
  // The frame: tag table and Escape rule (level_select_frame.cpp).
  void BuildPressTable();
  void Escape();
  // Orientation tables and the back button's corner (level_select_layout.cpp).
  void BuildLayout();
  void PlaceBackButton();
  bool Landscape() const;
  void RememberPage();
  void SetCollidersEnabled(bool enabled);

  ui::PressRouter router_;
  // The cancel control has no widget of its own: this carries its press state and action.
  struct Cancel : ui::PressTarget {
    LevelSelectScreen* screen = nullptr;
    void Submit() override { screen->HideResetLevel(); }
  } cancel_;
  ui::OrientationTable layout_;
  ui::Camera2D* cameraFit_ = nullptr;
  platform::SceneObject* backObject_ = nullptr;
  platform::SceneObject* backBorder_ = nullptr;
  platform::SceneObject* nextObject_ = nullptr;
  platform::SceneObject* prevObject_ = nullptr;
  platform::SceneObject* dialogObject_ = nullptr;
  ui::OutlinedLabel title_;
  LevelPaging::Deal deal_{};
};

}  // namespace browsing
