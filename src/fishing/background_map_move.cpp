#include "fishing/background_map_move.hpp"

#include <cmath>

#include "fishing/game_manager.hpp"
#include "platform/core/node.hpp"

namespace tw {

void BackgroundMapMove::OnFrame() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  HookLauncherPort* launcher = manager->Hook_launcher();
  Node* right = manager->Trs_bound_right();
  if (!launcher || !right || !launcher->HasCurrentHook()) return;
  const HookLauncherState state = launcher->launcherState();
  if (state != HookLauncherState::Firing && state != HookLauncherState::Retracting) return;
  // A marker at x 0 would divide by zero: an authoring fault, answered by leaving the layer where it is.
  const float right_x = right->Position().x;
  if (right_x == 0) return;
  const float hook_x = launcher->CurrentHookPosition().x;
  float x = kTravel * std::fabs(hook_x / right_x);
  if (hook_x < 0) x = -x;
  const Vec2 p = GetNode().LocalPosition();
  GetNode().SetLocalPosition({x, p.y});
}

}  // namespace tw
