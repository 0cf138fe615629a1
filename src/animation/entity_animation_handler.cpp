/*
 * Plays clips by name on the animator of the same node, checking names against a table of clip
 * lengths taken from the animator. OnCreate finds the animator and then fills the table; playing
 * and measuring fill it themselves if it does not exist yet. A stop only sets the animator's speed
 * to 0, and the next accepted play sets it back to 1.
 */
#include "animation/entity_animation_handler.hpp"

#include "animation/animation_failure.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"

namespace tw {

void EntityAnimationHandler::OnCreate() {
  entityAnimator = Handle<Animator>(GetNode().GetComponent<Animator>());
  storeAnimationAllLengths();
}

void EntityAnimationHandler::storeAnimationAllLengths() {
  // Created before the checks, so a missing controller leaves an empty table that counts as built:
  // later calls do not fill it again.
  allAnimationClipsToLength.emplace();
  Animator* animator = entityAnimator.Get();
  if (!animator || !animator->HasController()) return;
  for (const AnimationClipInfo& clip : animator->Clips())
    if (!LengthOf(clip.name)) allAnimationClipsToLength->emplace_back(clip.name, clip.length);  // first one kept
}

// The table must exist, since it is dereferenced unchecked. The result points into it and is valid
// only until the table changes.
const float* EntityAnimationHandler::LengthOf(const std::string& name) const {
  for (auto& [clip, length] : *allAnimationClipsToLength)
    if (clip == name) return &length;
  return nullptr;
}

void EntityAnimationHandler::WarnUnknown(const std::string& name) const {
  const Animator* animator = entityAnimator.Get();
  std::string controller = animator && animator->Controller() ? animator->Controller()->name : std::string();
  Log::Warning("[EntityAnimationHandler] Animation \"" + name + "\" does not exist in " + controller + "!");
}

void EntityAnimationHandler::playAnimation(const std::string& animationName) {
  if (!allAnimationClipsToLength) storeAnimationAllLengths();
  Animator* animator = entityAnimator.Get();
  if (!animator || !animator->HasController()) return;
  // An unknown clip leaves the running one and currentAnimation untouched. An empty name skips
  // this check and reaches the animator.
  if (!animationName.empty() && !LengthOf(animationName)) {
    WarnUnknown(animationName);
    return;
  }
  // Lifts the freeze a stop left behind; without it the new clip would not advance.
  animator->SetSpeed(1);
  animator->Play(animationName);  // the state already playing runs on
  currentAnimation = animationName;
}

float EntityAnimationHandler::getAnimationLength(const std::string& animationName) {
  if (!allAnimationClipsToLength) storeAnimationAllLengths();
  // An empty table gives -1 for every name without a warning, so an empty name throws only when
  // clips are known.
  if (allAnimationClipsToLength->empty()) return -1;
  if (const float* length = LengthOf(animationName)) return *length;
  if (animationName.empty()) throw AnimationFailure("a block asked for the length of a clip with no name");
  WarnUnknown(animationName);
  return -1;
}

void EntityAnimationHandler::stopAllAnimations() {
  pauseAnimator();
  currentAnimation.clear();
}

void EntityAnimationHandler::pauseAnimator() {
  if (Animator* animator = entityAnimator.Get()) animator->SetSpeed(0);
}

void EntityAnimationHandler::resetCurrentAnimation() {
  if (Animator* animator = entityAnimator.Get()) animator->Play(currentAnimation, IfCurrent::Restart);
}

}  // namespace tw
