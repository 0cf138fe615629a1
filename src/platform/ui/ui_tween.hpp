#pragma once

#include "platform/core/math.hpp"
#include "platform/tween/tween_handle.hpp"

namespace tw {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Slider;

/// Tweens of UI values, from their current value to `to` over `duration` seconds (game time unless SetRealTime).
/// Each is owned by the component it changes, so it dies with it.
class UiTween {
 public:
  static TweenHandle AnchorPos(RectTransform* rect, Vec2 to, float duration);
  static TweenHandle AnchorPosX(RectTransform* rect, float to, float duration);
  static TweenHandle AnchorPosY(RectTransform* rect, float to, float duration);
  static TweenHandle Size(RectTransform* rect, Vec2 to, float duration);
  static TweenHandle Scale(RectTransform* rect, Vec2 to, float duration);
  static TweenHandle Alpha(CanvasGroup* group, float to, float duration);
  /// The graphic's colour alpha.
  static TweenHandle Fade(Graphic* graphic, float to, float duration);
  static TweenHandle Fill(Image* image, float to, float duration);
  static TweenHandle Value(Slider* slider, float to, float duration);
};

}  // namespace tw
