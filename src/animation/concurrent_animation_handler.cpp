#include "animation/concurrent_animation_handler.hpp"

namespace tw {

void ConcurrentAnimationHandler::playAnimation(const std::string& animationGroupName) {
  if (playing_) return;
  ConcurrentAnimationGroup* group = FindGroup(animationGroupName);
  if (!group) return;
  currentAnimation = animationGroupName;
  playing_ = true;
  std::vector<AnimationGroupEntry> entries = group->animations;
  for (auto& e : entries)
    if (AnimationHandler* h = e.animationHandler.Get()) h->playAnimation(e.animationName);
  playing_ = false;
}

void ConcurrentAnimationHandler::stopAllAnimations() {
  if (playing_) return;
  ConcurrentAnimationGroup* group = FindGroup(currentAnimation);
  if (!group) return;
  playing_ = true;
  std::vector<AnimationGroupEntry> entries = group->animations;
  for (auto& e : entries)
    if (AnimationHandler* h = e.animationHandler.Get()) h->stopAllAnimations();
  playing_ = false;
}

}  // namespace tw
