/*
 * Binds the level select scene's widgets and deals pages of levels onto two groups of buttons.
 * Awake finds the objects, loads the levels and the remembered page, then builds the press and
 * layout tables from those pointers; Start shows the page. Page turns and rotations both end in
 * SetPage, which refills the buttons through deal_. ShowResetLevel and HideResetLevel pair the
 * dialog with the colliders of the level and page buttons, which are off while it is open.
 */
#include "browsing/level_select/level_select_screen.h"

#include "browsing/level_select/level_button.h"
#include "browsing/level_select/level_select_names.h"
#include "browsing/reset_level/reset_choices.h"
#include "browsing/reset_level/reset_level.h"
#include "browsing/reset_level/reset_level_button.h"
#include "browsing/widgets/page_buttons.h"
#include "model/application_model.h"
#include "model/colors.h"
#include "platform/engine.h"
#include "platform/preference_store.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "ui/camera_fit.h"
#include "ui/scene_refs.h"

namespace browsing {
namespace {

using model::ApplicationModel;

// Gives null when the root, the child or the behaviour is absent, which is why users of these
// pointers check them first.
template <typename T>
T* BehaviourAt(platform::SceneObject* root, std::string_view child) {
  platform::SceneObject* o = root != nullptr ? root->FindChild(child) : nullptr;
  return o != nullptr ? o->GetBehaviour<T>() : nullptr;
}

void Colour(platform::SceneObject* o, const platform::Color& colour) {
  if (o != nullptr && o->GetSprite() != nullptr) o->GetSprite()->SetColor(colour);
}

platform::PreferenceStore* Prefs() {
  return platform::GetServices().prefs;
}

}  // namespace

void LevelSelectScreen::Awake() {
  ApplicationModel::LoadLevels();
  for (int i = 0; i < static_cast<int>(AudioSources.size()); ++i) {
    AudioSources[static_cast<std::size_t>(i)] = Object().GetSoundSource(i);
  }
  platform::SceneObject* groups[2] = {};
  ui::BindSceneRefs(Engine(), {{"ResetLevelBox", &dialogObject_},
                               {"CancelButton", &CancelButton},
                               {"LabelColored", &LabelColored},
                               {"NextButton", &nextObject_},
                               {"PrevButton", &prevObject_},
                               {"BackButton", &backObject_},
                               {"BackButton/BorderBlack", &backBorder_},
                               {"LevelButtons1", &groups[0]},
                               {"LevelButtons2", &groups[1]},
                               {"BGScene", &BGScene, true}});
  ResetLevelBox = dialogObject_ != nullptr ? dialogObject_->GetBehaviour<ResetLevel>() : nullptr;

  // The heading: its plate colours itself; the title is this screen's.
  title_.Bind(LabelColored != nullptr ? LabelColored->FindChild("Text") : nullptr);
  title_.SetText(LevelSelectTitle(ApplicationModel::SelectedDifficulty));
  // Inside the class the member PageSaveKey hides the free function of the same name, hence the
  // qualified call. LoadLevels and the selected size and pack must be settled before this point.
  PageSaveKey =
      browsing::PageSaveKey(ApplicationModel::SelectedDifficulty, ApplicationModel::SelectedPack);

  NextButton = nextObject_ != nullptr ? nextObject_->GetBehaviour<browsing::NextButton>() : nullptr;
  PrevButton = prevObject_ != nullptr ? prevObject_->GetBehaviour<browsing::PrevButton>() : nullptr;
  BackButton = ui::FindPressTarget(backObject_, "ReturnButton");

  for (int g = 0; g < 2; ++g) {
    auto& group = g == 0 ? LevelButtons1 : LevelButtons2;
    for (int k = 0; k < kButtons; ++k) {
      // Scene names count from 1 while the array counts from 0: k = 0 binds "LevelButton1".
      group[static_cast<std::size_t>(k)] =
          BehaviourAt<LevelButton>(groups[g], "LevelButton" + std::to_string(k + 1));
    }
  }
  InitLevelButtons();

  ResetLevelYes = BehaviourAt<ResetLevelButton>(dialogObject_, "YesButton");
  ResetLevelNo = BehaviourAt<ResetLevelButton>(dialogObject_, "NoButton");
  ViewCompletedLevel = BehaviourAt<ResetLevelButton>(dialogObject_, "ViewButton");

  LoadData();
  const platform::PreferenceStore* prefs = Prefs();
  // Without a store or a saved entry the screen opens on page 0. The key must already be built
  // here.
  CurrentPage = prefs != nullptr && prefs->HasKey(PageSaveKey) ? prefs->GetInt(PageSaveKey) : 0;
  Camera = &Engine().MainCamera();
  Camera->SetClearColor(ApplicationModel::BackgroundColor);
  Colour(CancelButton, ApplicationModel::BorderColor);

  // Both tables copy pointers found above, so they are built last.
  BuildPressTable();
  BuildLayout();
}

void LevelSelectScreen::Start() {
  if (BGScene != nullptr) {
    model::HSBColor scenery(ApplicationModel::BackgroundColor);
    scenery.b += 0.1f;
    Colour(BGScene, scenery.ToColor());
  }
  if (platform::SceneObject* fit = Engine().Find("Main Camera")) {
    cameraFit_ = fit->GetBehaviour<ui::Camera2D>();
  }
  SetPage(CurrentPage);
  // An empty Orientation compares unequal to every device value, so the first call applies the
  // layout and deals the page again; later calls do nothing until the device turns.
  SetOrientation();
  if (cameraFit_ != nullptr) cameraFit_->Set(false);
  if (backObject_ != nullptr) {
    // The scale follows the camera's view size, so the button keeps its proportion on screen: an
    // orthographic size of 10 gives 1.1.
    const float s = 0.11f * Camera->OrthographicSize();
    backObject_->SetLocalScale({s, s, 1.0f});
  }
  PlaceBackButton();
}

void LevelSelectScreen::InitLevelButtons() {
  for (const auto* group : {&LevelButtons1, &LevelButtons2}) {
    for (LevelButton* button : *group) {
      if (button != nullptr) button->SetColor();
    }
  }
}

void LevelSelectScreen::LoadData() {
  const model::SizeLevels size = ApplicationModel::GetLevels(ApplicationModel::SelectedPack,
                                                             ApplicationModel::SelectedDifficulty);
  Levels = size.Pages;
  // A size without pages counts as 0 pages.
  PageCount = Levels != nullptr ? static_cast<int>(Levels->size()) : 0;
}

void LevelSelectScreen::HideAllLevelButtons() {
  for (const auto* group : {&LevelButtons1, &LevelButtons2}) {
    for (LevelButton* button : *group) {
      if (button != nullptr) button->Object().SetActive(false);
    }
  }
}

// Shows one page and settles which page buttons are visible. It starts from a known state, with
// both page buttons shown and all level buttons hidden, then hides or shows only what this page
// needs. It does not save the page; NextPage and PrevPage do that.
void LevelSelectScreen::SetPage(int page) {
  if (NextButton != nullptr) NextButton->Show(true);
  if (PrevButton != nullptr) PrevButton->Show(true);
  CurrentPage = page;
  HideAllLevelButtons();
  const bool landscape = Landscape();
  if (Levels != nullptr) {
    LevelPaging::DealPage(*Levels, page, landscape, deal_);
  } else {
    // deal_ is a member and still holds the previous page, so without this its levels would be
    // shown again.
    for (auto& group : deal_) group.fill(nullptr);
  }
  for (int g = 0; g < 2; ++g) {
    const auto& buttons = g == 0 ? LevelButtons1 : LevelButtons2;
    for (int k = 0; k < kButtons; ++k) {
      model::LevelData* level = deal_[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
      LevelButton* button = buttons[static_cast<std::size_t>(k)];
      // A slot without a level is skipped and stays hidden, which is how a page with fewer levels
      // than buttons leaves no stale ones.
      if (level == nullptr || button == nullptr) continue;
      button->SetData(*level);
      button->SetVisibility(true);
      button->SetClickable(true);
    }
  }
  LoadData();
  // The orientation matters because landscape shows two groups at once, so the last page is
  // reached sooner.
  if (!LevelPaging::HasNextPage(CurrentPage, PageCount, landscape) && NextButton != nullptr) {
    NextButton->Show(false);
  }
  if (!LevelPaging::HasPrevPage(CurrentPage) && PrevButton != nullptr) PrevButton->Show(false);
}

void LevelSelectScreen::NextPage() {
  LoadData();
  // PageCount was just refreshed by LoadData, and RememberPage has to come after SetPage because
  // it stores CurrentPage.
  SetPage(LevelPaging::NextPage(CurrentPage, PageCount, Landscape()));
  RememberPage();
}

void LevelSelectScreen::PrevPage() {
  LoadData();
  SetPage(LevelPaging::PrevPage(CurrentPage, Landscape()));
  RememberPage();
}

// Writes under the key that Awake reads, so the next visit to this size and pack opens on the same
// page.
void LevelSelectScreen::RememberPage() {
  if (platform::PreferenceStore* prefs = Prefs()) {
    prefs->SetInt(PageSaveKey, CurrentPage);
    prefs->Save();
  }
}

void LevelSelectScreen::EnableAllColliders() {
  SetCollidersEnabled(true);
}

void LevelSelectScreen::DisableAllColliders() {
  SetCollidersEnabled(false);
}

// Covers the level buttons and the two page buttons. The back button and the dialog's own buttons
// are left as they are.
void LevelSelectScreen::SetCollidersEnabled(bool enabled) {
  for (const auto* group : {&LevelButtons1, &LevelButtons2}) {
    for (LevelButton* button : *group) {
      if (button != nullptr) button->SetClickable(enabled);
    }
  }
  for (platform::SceneObject* page : {nextObject_, prevObject_}) {
    if (page != nullptr && page->GetCollider() != nullptr) page->GetCollider()->SetEnabled(enabled);
  }
}

void LevelSelectScreen::ShowResetLevel(model::LevelData& data) {
  DisableAllColliders();
  const platform::PreferenceStore* prefs = Prefs();
  // A saved board is recognised by a preference key equal to the level's ID. With one, a solved
  // level gets RESTART and CONTINUE; solved without one, it gets VIEW SOLUTION and PLAY.
  const ResetChoices choices = ChoicesFor(prefs != nullptr && prefs->HasKey(data.ID), data.Solved);
  if (ResetLevelYes != nullptr) ResetLevelYes->Object().SetActive(choices.Restart);
  if (ViewCompletedLevel != nullptr) ViewCompletedLevel->Object().SetActive(choices.ViewSolution);
  // This text is more than a caption: ResetLevelButton::Submit picks its action by comparing the
  // label.
  if (ResetLevelNo != nullptr) ResetLevelNo->Label().SetText(choices.OpenLabel);
  if (ResetLevelBox != nullptr) ResetLevelBox->SetVisibility(true);
}

void LevelSelectScreen::HideResetLevel() {
  EnableAllColliders();
  if (ResetLevelBox != nullptr) ResetLevelBox->SetVisibility(false);
}

// Missing widgets read as false, and a missing "NoButton" leaves the label empty.
LevelSelectScreen::Snapshot LevelSelectScreen::Snap() const {
  Snapshot s;
  s.page = CurrentPage;
  s.pageCount = PageCount;
  s.next = NextButton != nullptr && NextButton->Visible;
  s.prev = PrevButton != nullptr && PrevButton->Visible;
  s.dialog = ResetLevelBox != nullptr && ResetLevelBox->Visible;
  s.restart = ResetLevelYes != nullptr && ResetLevelYes->Object().ActiveSelf();
  s.viewSolution = ViewCompletedLevel != nullptr && ViewCompletedLevel->Object().ActiveSelf();
  if (ResetLevelNo != nullptr) s.openLabel = ResetLevelNo->Label().Text();
  return s;
}

}  // namespace browsing
