/*
 * Times and plays one clip through its handler. Starting only sets timeTillComplete; Update counts
 * it down and asks the handler to play on each call while time is left, and stopping zeroes it.
 */
#include "animation/animation_state_block.hpp"

#include <limits>

#include "animation/animation_failure.hpp"

namespace tw {

AnimationHandler& AnimationStateBlock::RequireHandler() const {
  AnimationHandler* h = animationHandler.Get();
  if (!h) throw AnimationFailure("block has no animation handler");
  return *h;
}

const std::string& AnimationStateBlock::RequireClip() const {
  if (!animation) throw AnimationFailure("block has no animation clip");
  return *animation;
}

void AnimationStateBlock::StartAnimation() {
  if (playTillInterrupt) {
    timeTillComplete = std::numeric_limits<float>::max();
    return;
  }
  const std::string& clip = RequireClip();
  timeTillComplete = RequireHandler().getAnimationLength(clip);
}

void AnimationStateBlock::Update(float game_delta) {
  // A clip of length 1.0 at a delta of 0.25 reads 0.75, 0.5, 0.25 and 0, so it is played in three
  // updates and over in the fourth.
  if (!playTillInterrupt && timeTillComplete > 0) timeTillComplete -= game_delta;
  if (timeTillComplete <= 0) return;
  // A block without a handler that plays until interrupted simply waits: there is nothing to call.
  if (AnimationHandler* h = animationHandler.Get()) h->playAnimation(RequireClip());
}

void AnimationStateBlock::StopAnimation() {
  if (AnimationHandler* h = animationHandler.Get()) h->stopAllAnimations();
  timeTillComplete = 0;
}

}  // namespace tw
