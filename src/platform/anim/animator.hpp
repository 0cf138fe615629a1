#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/core/component.hpp"

namespace tw {

/// Which clock an animator follows: game time stops at time scale 0; real time (UI) goes on.
enum class AnimatorClock { GameTime, RealTime };

/// What Play does when asked for the state that is already playing.
enum class IfCurrent {
  Continue,           // it plays on; a finished non-looping clip stays finished
  RestartIfFinished,  // it plays on, but a finished non-looping clip starts again
  Restart,            // it starts again from 0
};

/// Plays the states of a controller on its node: sprite frames on the node's SpriteRenderer and transform keys on
/// the node's local transform, trigger transitions, and clip events that call the operations registered on the
/// node (RegisterAnimationEvent). It enters the controller's default state when the controller is set, and
/// advances every frame after the game's own every-frame callbacks, by the frame time of its clock x its speed.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// Uses assets/data/anim/<name>.json; on failure logs the error (file and key) and keeps no controller.
  bool LoadController(const std::string& name);
  bool HasController() const { return controller_ != nullptr; }
  const AnimatorController* Controller() const { return controller_.get(); }
  /// The controller's clips in state order, with their lengths in seconds (none without a controller).
  std::vector<AnimationClipInfo> Clips() const;

  /// Plays the state called `state`; false (with a warning) when the controller has none of that name.
  bool Play(std::string_view state, IfCurrent if_current = IfCurrent::Continue);
  /// Triggers stay set until a transition uses them or they are reset.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  float Speed() const { return speed_; }
  /// A multiplier of the clock; 0 holds the pose. Negative values count as 0.
  void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
  AnimatorClock Clock() const { return clock_; }
  void SetClock(AnimatorClock clock) { clock_ = clock; }

  /// The current state's name, empty without one.
  std::string CurrentState() const;
  /// Seconds into the current pass of the clip.
  float StateTime() const { return time_; }
  /// Passes played so far plus the fraction of the current one (1 for a finished non-looping clip).
  float NormalizedTime() const;
  /// A non-looping clip that reached its end.
  bool IsFinished() const { return finished_; }

  /// Advances by `seconds` of clip time (already multiplied by the speed): what every frame does.
  void Advance(float seconds);

  void OnCreate() override;
  void OnFrame() override;
  /// After the game's every-frame callbacks, so a trigger set in a frame moves the animation in that frame.
  int ExecutionOrder() const override { return 1000; }
  std::string_view TypeName() const override { return "Animator"; }

 private:
  const ControllerState* Current() const;
  void Enter(int state);
  void ApplyPose();
  bool TakeTriggeredTransition();
  /// Fires the events of the current pass in (from, to], or [from, to] at the start of a pass. False when an
  /// event changed the state (what is left of this advance is dropped).
  bool FireEvents(float from, float to, bool include_from);

  std::shared_ptr<const AnimatorController> controller_;
  int current_ = -1;
  float time_ = 0;
  int passes_ = 0;
  bool finished_ = false;
  bool pass_start_pending_ = true;  // events at time 0 of this pass have not fired yet
  std::uint64_t entries_ = 0;       // counts state entries, so an event that switches state is noticed
  std::set<std::string, std::less<>> triggers_;
  float speed_ = 1;
  AnimatorClock clock_ = AnimatorClock::GameTime;
  bool created_ = false;  // the default state is entered once the animator is on its node
};

}  // namespace tw
