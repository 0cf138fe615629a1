/*
 * Plays a group as a timed chain: playAnimation starts one routine per entry up front, each with
 * its own delay, and keeps the handles in pending_ so that stopAllAnimations can cancel those
 * still waiting.
 */
#include "animation/sequential_animation_handler.hpp"

#include <algorithm>

namespace tw {

void SequentialAnimationHandler::playAnimation(const std::string& animationGroupName) {
  if (IsBusy(playing_, animationGroupName)) return;
  SequentialAnimationGroup* group = FindGroup(animationGroupName);
  if (!group) return;
  currentAnimation = animationGroupName;
  PendingPlays();  // forget plays that already ran, so the list only holds what a stop must cancel
  Busy busy(playing_, animationGroupName);
  std::vector<AnimationGroupEntry> entries = group->animations;
  float delay = 0;
  for (auto& e : entries) {
    RoutineHandle h = StartRoutine(playDelayedAnimation(delay, e));
    if (h) pending_.push_back(h);
    float len = EntryLength(e);
    // Unknown lengths of -1 add nothing: entries lasting 2, -1 and 3 seconds start at 0, 2 and 2.
    if (len > 0) delay += len;
  }
}

// The entry is taken by value because the routine outlives the caller's local list while it waits.
Routine SequentialAnimationHandler::playDelayedAnimation(float startTimeDelay, AnimationGroupEntry animation) {
  co_await WaitRealSeconds(startTimeDelay);
  if (AnimationHandler* h = animation.animationHandler.Get()) h->playAnimation(animation.animationName);
}

void SequentialAnimationHandler::stopAllAnimations() {
  // Cancelling comes before the checks below, so waiting plays are dropped even when the current
  // group is busy or no longer found.
  for (RoutineHandle h : pending_) StopRoutine(h);
  pending_.clear();
  if (IsBusy(playing_, currentAnimation)) return;
  SequentialAnimationGroup* group = FindGroup(currentAnimation);
  if (!group) return;
  Busy busy(playing_, currentAnimation);
  std::vector<AnimationGroupEntry> entries = group->animations;
  for (auto& e : entries)
    if (AnimationHandler* h = e.animationHandler.Get()) h->stopAllAnimations();
}

std::size_t SequentialAnimationHandler::PendingPlays() {
  std::erase_if(pending_, [this](RoutineHandle h) { return !IsRoutineRunning(h); });
  return pending_.size();
}

}  // namespace tw
