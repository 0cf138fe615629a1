#pragma once

#include <functional>
#include <utility>

#include "platform/core/math.hpp"
#include "platform/tween/ease.hpp"

namespace tw {

/// What one tween changes. The tween system owns the timing; a track only turns progress into a value.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// The tween starts (after its delay): a track that tweens from the current value reads it now.
  virtual void Begin() {}
  /// Applies linear progress `t` in [0, 1] with `ease`; at 1 the track lands exactly on its end value.
  virtual void Apply(float t, Ease ease) = 0;
};

inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
inline Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

/// A value of type T (float, Vec2, Color) moved from a start to an end. With a getter the start is read when the
/// tween starts, so a delayed tween begins from wherever the value is by then; without one it is `from`.
template <class T>
class ValueTrack final : public TweenTrack {
 public:
  ValueTrack(std::function<T()> getter, std::function<void(T)> setter, T from, T to)
      : getter_(std::move(getter)), setter_(std::move(setter)), from_(from), to_(to) {}

  void Begin() override {
    if (getter_) from_ = getter_();
  }
  void Apply(float t, Ease ease) override {
    if (setter_) setter_(t >= 1 ? to_ : Mix(from_, to_, ApplyEase(ease, t)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T from_;
  T to_;
};

}  // namespace tw
