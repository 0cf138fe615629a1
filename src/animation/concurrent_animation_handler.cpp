/*
 * Starts or stops all entries of a group in one pass, passing each to its own handler.
 * playAnimation records the group name that stopAllAnimations later looks up, and both mark the
 * group in playing_, so a group that reaches itself through an entry stops there.
 */
#include "animation/concurrent_animation_handler.hpp"

namespace tw {

void ConcurrentAnimationHandler::playAnimation(const std::string& animationGroupName) {
  if (IsBusy(playing_, animationGroupName)) return;
  ConcurrentAnimationGroup* group = FindGroup(animationGroupName);
  if (!group) return;
  currentAnimation = animationGroupName;
  Busy busy(playing_, animationGroupName);
  // The loop runs over a copy, so it stays valid if a handler called from it changes the group's
  // list.
  std::vector<AnimationGroupEntry> entries = group->animations;
  for (auto& e : entries)
    if (AnimationHandler* h = e.animationHandler.Get()) h->playAnimation(e.animationName);
}

void ConcurrentAnimationHandler::stopAllAnimations() {
  if (IsBusy(playing_, currentAnimation)) return;
  ConcurrentAnimationGroup* group = FindGroup(currentAnimation);
  if (!group) return;
  Busy busy(playing_, currentAnimation);
  std::vector<AnimationGroupEntry> entries = group->animations;
  for (auto& e : entries)
    if (AnimationHandler* h = e.animationHandler.Get()) h->stopAllAnimations();
}

}  // namespace tw
