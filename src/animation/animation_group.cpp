/*
 * Works out group lengths from their entries, where the -1 of a missing handler or unknown name
 * never shortens the result.
 */
#include "animation/animation_group.hpp"

#include <algorithm>

namespace tw {

float EntryLength(const AnimationGroupEntry& entry) {
  AnimationHandler* h = entry.animationHandler.Get();
  return h ? h->getAnimationLength(entry.animationName) : -1.0f;
}

float ConcurrentAnimationGroup::getAnimationLength() const {
  // Starting from 0 hides unknown entries: 1.5, -1 and 2 give 2.
  float longest = 0;
  for (auto& e : animations) longest = std::max(longest, EntryLength(e));
  return longest;
}

float SequentialAnimationGroup::getAnimationLength() const {
  float total = 0;
  for (auto& e : animations) {
    float len = EntryLength(e);
    // Skips the -1 of unknown entries: 1.5, -1 and 2 add up to 3.5.
    if (len > 0) total += len;
  }
  return total;
}

}  // namespace tw
