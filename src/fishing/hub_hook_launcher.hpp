#pragma once

#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// The boat's launcher as far as the hub itself goes: the four states with their entry events and the camera's
/// return to the player on entering `Idle`. It goes idle before its first frame, as when play starts, and launches
/// no hook: the hook, its dive and its return belong to the fishing launcher that takes this one's place.
class HubHookLauncher : public HookLauncherPort {
 public:
  void OnStart() override;
  std::string_view TypeName() const override { return "HubHookLauncher"; }

  void setLauncherState(HookLauncherState newState) override;
  void exitIdleState() override {}
  bool HasCurrentHook() const override { return false; }
  Vec2 CurrentHookPosition() const override { return {}; }
  void SteerHook(float, Vec2) override {}

  /// The camera's target while idle.
  Handle<Node> playerTransform;
};

}  // namespace tw
