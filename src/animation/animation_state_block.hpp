#pragma once

#include <optional>
#include <string>

#include "animation/animation_handler.hpp"
#include "animation/condition_name_value_pair.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class AnimationStateMaster;

/// One clip step of a state: plays its clip through its handler for the clip's length, or until its interrupt
/// condition holds.
class AnimationStateBlock {
 public:
  /// The clip; only its name is used. Absent: a block without a clip (an authoring fault, reported when it runs).
  std::optional<std::string> animation;
  Handle<AnimationHandler> animationHandler;
  bool playTillInterrupt = false;
  ConditionNameValuePair interruptCondition;
  float timeTillComplete = 0;

  /// The clip's name, or empty text for a block without a clip.
  std::string name() const { return animation.value_or(std::string()); }

  void StartAnimation();
  void Update(float game_delta);
  bool IsComplete() const { return timeTillComplete <= 0; }
  void StopAnimation();

 private:
  AnimationHandler& RequireHandler() const;
  const std::string& RequireClip() const;
};

}  // namespace tw
