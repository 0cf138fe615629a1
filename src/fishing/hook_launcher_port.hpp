#pragma once

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/math.hpp"
#include "platform/core/node.hpp"

namespace tw {

/// What the hub needs of the boat's hook launcher: its state, its state change, the exit step of `Idle` for the
/// dive hook, the hook the stick steers and the three state-entry events. The launcher component derives from it,
/// so the walker, the zones, the control panel, the parallax and the sounds never depend on how a launch runs.
class HookLauncherPort : public Component {
 public:
  enum class HookLauncherState { Inactive = 0, Idle = 1, Firing = 2, Retracting = 3 };

  HookLauncherState launcherState() const { return launcher_state_; }
  /// The only state change: the old state's exit step, then the new state's enter step.
  virtual void setLauncherState(HookLauncherState newState) = 0;
  /// The exit step of `Idle` without a state change (the dive hook's swim-out).
  virtual void exitIdleState() = 0;
  /// Whether a hook is out that the stick can steer.
  virtual bool HasCurrentHook() const = 0;
  /// Where the current hook is; meaningful only while HasCurrentHook().
  virtual Vec2 CurrentHookPosition() const = 0;
  /// Hands the stick to the current hook: its speed and the direction it turns away from.
  virtual void SteerHook(float speedDirection, Vec2 forward) = 0;

  Event<> enterIdleStateEvent;
  Event<> enterFiringStateEvent;
  Event<> enterRetractStateEvent;

 protected:
  HookLauncherState launcher_state_ = HookLauncherState::Inactive;
};

using HookLauncherState = HookLauncherPort::HookLauncherState;

/// The first launcher on the parent of `node` or below it (on `node` or below for a root): where the sound hooks
/// beside the boat's launcher find it.
inline HookLauncherPort* FindLauncherFromParent(const Node& node) {
  const Node* root = node.Parent() ? node.Parent() : &node;
  return root->GetComponentInChildren<HookLauncherPort>();
}

}  // namespace tw
