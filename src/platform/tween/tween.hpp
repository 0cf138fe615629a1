#pragma once

#include <functional>

#include "platform/core/math.hpp"
#include "platform/core/node.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/tween/tween_owner.hpp"

namespace tw {

/// The ways to start a tween. Every tween runs on game time with the default ease (OutQuad) and no delay until
/// told otherwise through the returned handle:
///
///   Tween::Scale(panel, 1.0f, 0.25f).SetEase(Ease::OutBack).SetRealTime();
///   Tween::Delay(this, 2.0f, [this] { Hide(); }).SetRealTime();
///
/// `owner` is the node or component the tween belongs to, or the world of a tween without one (see TweenOwner):
/// when the owner is destroyed the tween dies without completing. The node tweens are owned by their node. Tweens
/// towards a target read their start value when they start, after any delay. With no world at all an error is
/// logged and the handle is empty.
class Tween {
 public:
  /// The node's world position.
  static TweenHandle Move(Node* node, Vec2 to, float duration);
  /// The node's position relative to its parent.
  static TweenHandle LocalMove(Node* node, Vec2 to, float duration);
  /// The node's local scale; the float form scales both axes alike.
  static TweenHandle Scale(Node* node, Vec2 to, float duration);
  static TweenHandle Scale(Node* node, float to, float duration);

  /// Any value behind a getter and a setter (an alpha, an anchor offset, a slider value, a material value):
  /// from the getter's value at the start to `to`. This is how other modules add their own targets.
  static TweenHandle To(const TweenOwner& owner, std::function<float()> get, std::function<void(float)> set, float to,
                        float duration);
  static TweenHandle To(const TweenOwner& owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                        float duration);
  static TweenHandle To(const TweenOwner& owner, std::function<tw::Color()> get, std::function<void(tw::Color)> set,
                        tw::Color to, float duration);

  /// A plain value from `from` to `to`, handed to `on_value` at every step (the final `to` included).
  static TweenHandle Float(const TweenOwner& owner, float from, float to, float duration,
                           std::function<void(float)> on_value);
  static TweenHandle Vector(const TweenOwner& owner, Vec2 from, Vec2 to, float duration,
                            std::function<void(Vec2)> on_value);
  static TweenHandle Color(const TweenOwner& owner, tw::Color from, tw::Color to, float duration,
                           std::function<void(tw::Color)> on_value);

  /// Runs `fn` once after `seconds` (game time unless SetRealTime); Kill() cancels it, Kill(true) runs it now.
  static TweenHandle Delay(const TweenOwner& owner, float seconds, std::function<void()> fn);

  /// Knocks the value behind the getter and setter by `punch` and lets it swing back to where it started (see
  /// PunchTrack): `vibrato` swings per second, `elasticity` in [0, 1] how far it swings past the start, and
  /// `snapping` rounds every value to whole units.
  static TweenHandle Punch(const TweenOwner& owner, std::function<Vec2()> get, std::function<void(Vec2)> set,
                           Vec2 punch, float duration, int vibrato = 10, float elasticity = 1, bool snapping = false);
  /// A punch of the node's position relative to its parent.
  static TweenHandle PunchLocalPosition(Node* node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1,
                                        bool snapping = false);

  /// Kills every running tween of exactly this owner; with `complete` each first jumps to its end. How many.
  static int Kill(const TweenOwner& owner, bool complete = false);
  /// How many running tweens this owner has.
  static int CountOf(const TweenOwner& owner);
};

}  // namespace tw
