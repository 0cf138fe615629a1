#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "animation/animation_state_block.hpp"
#include "animation/condition_name_value_pair.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class AnimationStateMaster;

/// A named sequence of blocks with a play condition. Blocks are shared between a state and its copies, so a default
/// handler given to a block at one start is seen by every copy.
class AnimationState {
 public:
  using Blocks = std::vector<std::shared_ptr<AnimationStateBlock>>;

  AnimationState() = default;
  /// The copy used by override sets: same name and block objects, a fresh play condition, index 0, not complete.
  AnimationState(const AnimationState& other);
  AnimationState& operator=(const AnimationState&) = delete;

  std::string name;
  /// Absent in authored data only by mistake; such a state cannot be copied for an override.
  std::optional<ConditionNameValuePair> playCondition = ConditionNameValuePair();
  std::optional<Blocks> blockExecutionOrder = Blocks();

  void Start(AnimationStateMaster& stateMaster);
  void Update();
  void Stop();

  const std::shared_ptr<AnimationStateBlock>& CurrentBlock() const { return current_block_; }
  bool IsComplete() const { return is_complete_; }
  int CurrentExecutionIndex() const { return currentExecutionIndex; }

 private:
  void PopulateDefaultExecutionBlockAnimationHandlers(const Handle<AnimationHandler>& defaultAnimationHandler);
  bool ConditionHolds(const ConditionNameValuePair& c) const;

  int currentExecutionIndex = 0;
  Handle<AnimationStateMaster> stateMaster;
  std::shared_ptr<AnimationStateBlock> current_block_;
  bool is_complete_ = false;
};

}  // namespace tw
