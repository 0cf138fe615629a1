#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/animation_handler.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class Animator;

/// Plays one clip at a time on the animator of its own node; the animator's states bear their clips' names.
class EntityAnimationHandler : public AnimationHandler {
 public:
  void OnCreate() override;
  void playAnimation(const std::string& animationName) override;
  float getAnimationLength(const std::string& animationName) override;
  void stopAllAnimations() override;
  std::string_view TypeName() const override { return "EntityAnimationHandler"; }

 protected:
  /// Freezes the pose: the animator's speed drops to 0 until the next play.
  void pauseAnimator();
  /// Plays the current animation again from its start (nothing in the game calls it).
  void resetCurrentAnimation();

 private:
  void storeAnimationAllLengths();
  const float* LengthOf(const std::string& name) const;
  void WarnUnknown(const std::string& name) const;

  Handle<Animator> entityAnimator;
  std::optional<std::vector<std::pair<std::string, float>>> allAnimationClipsToLength;
};

}  // namespace tw
