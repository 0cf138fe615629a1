#pragma once

#include <memory>

#include "platform/core/world_system.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_owner.hpp"
#include "platform/tween/tween_track.hpp"

namespace tw {

class TweenList;

/// Runs the tweens of one world in the frame's tween phase, in creation order, each on game or real time. Added
/// on first use by the Tween functions (world.EnsureSystem<TweenSystem>()).
///
/// Rules: a tween made during a frame (in a callback, or in another tween's completion) first moves in the next
/// frame; it keeps running while its owner is inactive; it stands still in frames where its clock does not move
/// (game time at time scale 0) and while its owner's destroy is pending; it is killed without completion once its
/// owner is destroyed.
class TweenSystem final : public WorldSystem {
 public:
  TweenSystem();
  ~TweenSystem() override;

  void Tweens(World& world) override;

  /// Starts a tween of `duration` seconds that drives `track` (none: a delayed call that only completes).
  TweenHandle Start(World& world, const TweenOwner& owner, float duration, std::unique_ptr<TweenTrack> track);

  /// Kills every running tween of exactly this owner (a node's tweens, not its components'); how many.
  int Kill(const TweenOwner& owner, bool complete = false);
  /// How many running tweens this owner has.
  int CountOf(const TweenOwner& owner) const;
  /// How many tweens are running in all.
  int ActiveCount() const;

 private:
  std::shared_ptr<TweenList> list_;
};

}  // namespace tw
