#pragma once

#include <string_view>

#include "fishing/hook_attacking.hpp"
#include "fishing/hook_launcher_port.hpp"
#include "fishing/hook_movement.hpp"
#include "fishing/hook_trail_manager.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// The boat's fishing state machine: spawns the equipped hook under the boat, times its dive, pulls it home and
/// removes it behind a forced ad. Everything it touches on the hook is held by handle, re-read at every launch,
/// so a missing component or a removal that runs late never reaches the wrong hook.
class HookLauncher : public HookLauncherPort {
 public:
  void OnFrame() override;
  std::string_view TypeName() const override { return "HookLauncher"; }

  void setLauncherState(HookLauncherState newState) override;
  void exitIdleState() override;
  bool HasCurrentHook() const override { return currentHookMovement.Get() != nullptr; }
  Vec2 CurrentHookPosition() const override;
  void SteerHook(float speedDirection, Vec2 forward) override;

  HookMovement* CurrentHookMovement() const { return currentHookMovement.Get(); }
  Node* CurrentHook() const { return currnetHook.Get(); }

  Handle<Node> light_2d;
  Handle<Node> firingPoint;
  Handle<Node> rodPoint;
  Handle<Node> currnetHook;
  Handle<HookMovement> currentHookMovement;
  Handle<HookAttacking> currentHookAttacking;
  Handle<HookTrailManager> currentHookTrail;
  float currentDepth = 0;
  Handle<Node> playerTransform;
  /// Raised by the exit step of `Idle` and by every frame step of `Firing`: the HUD stays unusable for as long as
  /// a hook is out, the dive hook's swim-out included, whatever else switched it on meanwhile.
  Event<> exitIdleStateEvent;
  Event<> firingStateStepEvent;

 private:
  void EnterIdle();
  void EnterFiring();
  void EnterRetracting();
  void ExitRetracting();
  void TakeHookComponents(Node& hook);
  void RemoveHook(Handle<Node> hook);
  void LightAt(const Node* target);
};

/// The distance, in x and y, at which a returning hook counts as home.
inline constexpr float kHookHomeDistance = 0.3f;

}  // namespace tw
