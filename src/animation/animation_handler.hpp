#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// Plays animations by name for state blocks and tells how long a named animation lasts (-1 for a name it does
/// not have).
class AnimationHandler : public Component {
 public:
  virtual void playAnimation(const std::string& animationName) = 0;
  virtual float getAnimationLength(const std::string& animationName) = 0;
  virtual void stopAllAnimations() = 0;
  const std::string& getCurrentAnimation() const { return currentAnimation; }
  std::string_view TypeName() const override { return "AnimationHandler"; }

  std::string currentAnimation;
};

}  // namespace tw
