#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/ease.hpp"

namespace tw {

class TweenList;

/// A reference to one tween by id. It stays safe to use after the tween has ended, been killed, lost its owner or
/// outlived its world: it then reads as inactive and every call does nothing. The setters return the handle, so
/// they chain on the call that made the tween:
///
///   tween_hide = Tween::Float(this, 1, 0, 0.5f, [this](float a) { SetAlpha(a); }).SetEase(Ease::Linear);
///
/// A delay only counts before the tween has started, so set it on the call that made the tween; the other
/// setters may change a running tween.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// Zero for an empty handle.
  std::uint64_t Id() const { return id_; }
  /// Still running (or waiting out its delay), and its owner, if it has one, not destroyed.
  bool IsActive() const;
  /// Stops the tween where it is. With `complete` it first jumps to its end value and runs its completion; a
  /// plain kill never runs the completion. Killing an ended tween does nothing.
  void Kill(bool complete = false) const;

  TweenHandle SetEase(Ease ease) const;
  /// Seconds to wait before the tween starts; the start value of a tween towards a target is read after it.
  TweenHandle SetDelay(float seconds) const;
  /// Real (unscaled) time runs while the game is paused at time scale 0; game time, the default, stands still.
  TweenHandle SetRealTime(bool real_time = true) const;
  /// Runs once, after the final value has been applied. Replaces an earlier completion.
  TweenHandle OnComplete(std::function<void()> fn) const;
  /// Runs after every step's value has been applied, the final one included. Replaces an earlier one.
  TweenHandle OnUpdate(std::function<void()> fn) const;

 private:
  friend class TweenSystem;
  TweenHandle(std::weak_ptr<TweenList> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}

  std::weak_ptr<TweenList> list_;
  std::uint64_t id_ = 0;
};

}  // namespace tw
