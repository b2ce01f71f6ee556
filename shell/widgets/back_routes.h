#pragma once

#include <optional>
#include <string_view>

namespace platform {
class Engine;
}

namespace shell {

// The three back widgets, each with its own route table.
enum class BackWidget { ReturnButton, ReturnButtonCompact, BackButton };

// Where a back widget leads from a scene: the scene to load and whether leaving clears
// view-solution mode. None when the widget has no route from that scene.
struct BackRoute {
  std::string_view scene;
  bool clearsViewSolution = false;
};

// First matching row wins. `ReturnButton` knows every scene (unknown names lead to "MainMenu");
// the other two do nothing on scenes missing from their tables. Reads SelectedPack.
std::optional<BackRoute> BackRouteFrom(BackWidget widget, std::string_view activeScene);

// Follows the route from the active scene, if there is one; true when a scene was requested.
bool FollowBackRoute(platform::Engine& engine, BackWidget widget);

}  // namespace shell
