/*
 * Supplies the group list and the warning text to the shared base, which finds groups by name and
 * measures them; only playing and stopping are defined here.
 */
#pragma once

#include "animation/group_animation_handler.hpp"

namespace tw {

/// Plays every entry of a named group at once.
class ConcurrentAnimationHandler : public GroupAnimationHandler<ConcurrentAnimationGroup> {
 public:
  std::vector<ConcurrentAnimationGroup> concurrentAnimationGroups;

  void playAnimation(const std::string& animationGroupName) override;
  void stopAllAnimations() override;
  std::string_view TypeName() const override { return "ConcurrentAnimationHandler"; }

 protected:
  std::vector<ConcurrentAnimationGroup>& Groups() override { return concurrentAnimationGroups; }
  // Follows the node's name directly in the base's warning, hence the leading space.
  const char* KindSuffix() const override { return " Concurrent Animation Handler!"; }
};

}  // namespace tw
