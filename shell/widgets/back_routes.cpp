/*
 * Decides which scene a back widget leads to and asks the engine to load it. FollowBackRoute takes
 * the active scene's name, BackRouteFrom picks the widget's table, and the table's name
 * comparisons give a target or nothing. The lookup changes no state; clearing view-solution mode
 * and loading happen only in the follow step.
 */
#include "shell/widgets/back_routes.h"

#include "model/application_model.h"
#include "platform/engine.h"

namespace shell {
namespace {

using model::ApplicationModel;

std::string_view LevelSelectBack() {
  return ApplicationModel::SelectedPack != model::PackType::Original ? "PackDifficultySelect"
                                                                      : "DifficultySelect";
}

std::optional<BackRoute> ReturnButtonRoute(std::string_view scene) {
  // This row depends on SelectedPack at the time of the call, so the same scene can lead to two
  // places.
  if (scene == "LevelSelect") return BackRoute{LevelSelectBack()};
  if (scene == "DifficultySelect" || scene == "PackDifficultySelect") return BackRoute{"PackSelect"};
  if (scene == "About") return BackRoute{"MainMenu"};
  if (scene == "level1") return BackRoute{"LevelSelect", true};
  if (scene == "Tutorial") return BackRoute{"DifficultySelect"};
  if (scene == "WorkshopLevels") return BackRoute{"WorkshopLevels"};
  return BackRoute{"MainMenu"};
}

std::optional<BackRoute> CompactRoute(std::string_view scene) {
  // Unlike the full table, this one ignores the selected pack here.
  if (scene == "LevelSelect") return BackRoute{"DifficultySelect"};
  if (scene == "DifficultySelect" || scene == "About") return BackRoute{"MainMenu"};
  if (scene == "level1") return BackRoute{"LevelSelect", true};
  return std::nullopt;
}

std::optional<BackRoute> BackButtonRoute(std::string_view scene) {
  if (scene == "LevelSelect") return BackRoute{"DifficultySelect"};
  if (scene == "level1") return BackRoute{"LevelSelect", true};
  return std::nullopt;
}

}  // namespace

std::optional<BackRoute> BackRouteFrom(BackWidget widget, std::string_view activeScene) {
  switch (widget) {
    case BackWidget::ReturnButton:
      return ReturnButtonRoute(activeScene);
    case BackWidget::ReturnButtonCompact:
      return CompactRoute(activeScene);
    case BackWidget::BackButton:
      return BackButtonRoute(activeScene);
  }
  // Reached only by a value outside the three enumerators, since each case returns.
  return std::nullopt;
}

bool FollowBackRoute(platform::Engine& engine, BackWidget widget) {
  const std::optional<BackRoute> route = BackRouteFrom(widget, engine.ActiveSceneName());
  if (!route) return false;
  // Cleared before the load request, so the new scene cannot start with the mode still set.
  if (route->clearsViewSolution) ApplicationModel::ViewSolutionMode = false;
  engine.LoadScene(route->scene);
  return true;
}

}  // namespace shell
