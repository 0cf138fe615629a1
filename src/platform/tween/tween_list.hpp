#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_owner.hpp"
#include "platform/tween/tween_track.hpp"

namespace tw {

/// One tween's timing and callbacks. Internal to the tween system: game code holds a TweenHandle.
struct TweenRecord {
  std::uint64_t id = 0;
  std::uint64_t created_frame = 0;
  TweenOwner owner = nullptr;
  std::unique_ptr<TweenTrack> track;  // none for a delayed call
  double duration = 0;
  double delay_left = 0;
  double elapsed = 0;
  Ease ease = kDefaultEase;
  bool real_time = false;
  bool started = false;
  bool alive = true;
  std::function<void()> on_update;
  std::function<void()> on_complete;
};

/// The tweens of one world in creation order, shared with the handles (weakly), so a handle outliving the world
/// reads as ended instead of dangling.
class TweenList {
 public:
  TweenRecord& Add(const TweenOwner& owner, double duration, std::unique_ptr<TweenTrack> track, std::uint64_t frame);
  /// The record while it is still held (it may have ended this frame); nullptr after.
  TweenRecord* Find(std::uint64_t id);
  const TweenRecord* Find(std::uint64_t id) const;
  static bool IsActive(const TweenRecord& r);
  /// Ends the tween; with `complete` it first jumps to its end value and runs its completion, unless its owner
  /// is gone. Killing an ended tween does nothing.
  void Kill(TweenRecord& r, bool complete);

  /// Advances every tween made before this frame by the frame's game or real delta, in creation order.
  void Step(const Time& time);

  int KillOwned(const TweenOwner& owner, bool complete);
  int CountOwned(const TweenOwner& owner) const;
  int ActiveCount() const;

 private:
  void Advance(TweenRecord& r, double dt);
  void Finish(TweenRecord& r);
  bool Begin(TweenRecord& r);
  bool ApplyAndUpdate(TweenRecord& r, float t);
  template <class Fn>
  void ForEach(Fn&& fn) const;

  std::vector<std::unique_ptr<TweenRecord>> active_;
  std::vector<std::unique_ptr<TweenRecord>> pending_;  // made since the last step began
  std::uint64_t next_id_ = 1;
};

}  // namespace tw
