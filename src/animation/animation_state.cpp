/*
 * Plays a state's blocks one after another. Start resets the progress and hands blocks without a
 * handler the master's default. Each Update then starts or ticks the block at the current index,
 * and moves the index on when the block's time is up or its interrupt condition holds. After the
 * last block the state is complete, and Update does nothing until the next Start.
 */
#include "animation/animation_state.hpp"

#include "animation/animation_failure.hpp"
#include "animation/animation_state_master.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

AnimationState::AnimationState(const AnimationState& other)
    : name(other.name),
      playCondition(other.playCondition ? std::optional(ConditionNameValuePair(*other.playCondition)) : std::nullopt),
      blockExecutionOrder(other.blockExecutionOrder),
      currentExecutionIndex(0),
      stateMaster(other.stateMaster),
      current_block_(nullptr),
      is_complete_(false) {}

void AnimationState::Start(AnimationStateMaster& master) {
  current_block_ = nullptr;
  if (!blockExecutionOrder || blockExecutionOrder->empty()) {
    is_complete_ = true;
    return;
  }
  stateMaster = Handle<AnimationStateMaster>(&master);
  currentExecutionIndex = 0;
  is_complete_ = false;
  PopulateDefaultExecutionBlockAnimationHandlers(master.defaultAnimationHandler);
}

void AnimationState::PopulateDefaultExecutionBlockAnimationHandlers(const Handle<AnimationHandler>& fallback) {
  for (auto& block : *blockExecutionOrder)
    if (block && !block->animationHandler) block->animationHandler = fallback;
}

bool AnimationState::ConditionHolds(const ConditionNameValuePair& c) const {
  AnimationStateMaster* master = stateMaster.Get();
  if (!master) throw MissingReference("state '" + name + "' has no master");
  return master->IsConditionMet(c);
}

void AnimationState::Update() {
  if (is_complete_) return;
  if (!blockExecutionOrder || blockExecutionOrder->empty()) {
    current_block_ = nullptr;
    is_complete_ = true;
    return;
  }
  AnimationStateMaster* master = stateMaster.Get();
  float delta = master ? master->GetWorld().GetTime().delta : 0.0f;
  const auto& blocks = *blockExecutionOrder;
  std::shared_ptr<AnimationStateBlock> target = blocks[static_cast<std::size_t>(currentExecutionIndex)];

  try {
    if (!target) throw AnimationFailure("missing block");
    if (current_block_ && current_block_->name() == target->name()) {
      current_block_->Update(delta);
    } else {
      // The old block stops before the new one starts, because both may share a handler and
      // stopping halts all of that handler's animations.
      if (current_block_) current_block_->StopAnimation();
      target->StartAnimation();
      current_block_ = target;
      current_block_->Update(delta);
    }
  } catch (const AnimationError&) {
    Log::Error("An Animation or Animation Handler is Missing from an Execution Block in '" + name +
               "' Animation State!");
    // Stopping sets the block's time to 0, and without a current block there is nothing to wait
    // for, so a faulty block is passed over instead of holding the state up.
    if (current_block_) current_block_->StopAnimation();
  }

  bool advance =
      !current_block_ || current_block_->timeTillComplete <= 0 || ConditionHolds(current_block_->interruptCondition);
  if (!advance) return;
  // With three blocks the index goes 0, 1, 2; the third then completes the state and the index
  // stays at 2. The next block starts in the next Update, not in this one.
  if (static_cast<std::size_t>(currentExecutionIndex) + 1 < blocks.size()) {
    ++currentExecutionIndex;
  } else {
    if (current_block_) current_block_->StopAnimation();
    current_block_ = nullptr;
    is_complete_ = true;
  }
}

void AnimationState::Stop() {
  if (current_block_) current_block_->StopAnimation();
}

}  // namespace tw
