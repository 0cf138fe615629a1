#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/animation_state.hpp"
#include "platform/core/component.hpp"

namespace tw {

/// A set of replacement states, assigned to a master under a key; each replaces the master's state of its name.
class AnimationStateOverrideHandler : public Component {
 public:
  std::string Key;
  std::vector<std::shared_ptr<AnimationState>> StatesToOverride;
  std::string_view TypeName() const override { return "AnimationStateOverrideHandler"; }
};

}  // namespace tw
