#pragma once

#include <vector>

#include "animation/group_animation_handler.hpp"
#include "platform/core/routine.hpp"

namespace tw {

/// Plays the entries of a named group one after another, each after the summed positive lengths of those before
/// it, in real time. Every play schedules the whole group again; a stop cancels every pending play.
class SequentialAnimationHandler : public GroupAnimationHandler<SequentialAnimationGroup> {
 public:
  std::vector<SequentialAnimationGroup> sequentialAnimationGroups;

  void playAnimation(const std::string& animationGroupName) override;
  void stopAllAnimations() override;
  std::string_view TypeName() const override { return "SequentialAnimationHandler"; }

  /// Plays scheduled and not yet run (for tests and diagnostics).
  std::size_t PendingPlays();

 protected:
  std::vector<SequentialAnimationGroup>& Groups() override { return sequentialAnimationGroups; }
  const char* KindSuffix() const override { return " Sequential Animation Handler!"; }

 private:
  Routine playDelayedAnimation(float startTimeDelay, AnimationGroupEntry animation);
  std::vector<RoutineHandle> pending_;
};

}  // namespace tw
