#pragma once

#include <string>
#include <vector>

#include "animation/animation_handler.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// One entry of a group: a name on some handler (groups may point at other group handlers, so they nest).
struct AnimationGroupEntry {
  std::string animationName;
  Handle<AnimationHandler> animationHandler;
};

/// What both kinds of group offer: their length in seconds.
class IAnimationGroup {
 public:
  virtual ~IAnimationGroup() = default;
  virtual float getAnimationLength() const = 0;
};

/// Entries played all at once; lasts as long as its longest entry (0 when empty or all unknown).
struct ConcurrentAnimationGroup : IAnimationGroup {
  std::string AnimationGroupName;
  std::vector<AnimationGroupEntry> animations;
  float getAnimationLength() const override;
};

/// Entries played one after another; lasts the sum of its entries' positive lengths.
struct SequentialAnimationGroup : IAnimationGroup {
  std::string AnimationGroupName;
  std::vector<AnimationGroupEntry> animations;
  float getAnimationLength() const override;
};

/// The length of one entry, asked of its handler; -1 when the handler is gone.
float EntryLength(const AnimationGroupEntry& entry);

}  // namespace tw
