#pragma once

#include <string_view>

namespace tw {

/// The easing curves of tweens: Robert Penner's set. Each maps linear progress in [0, 1] to eased progress that
/// starts at exactly 0 and ends at exactly 1 (Back and Elastic overshoot in between).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The ease of every tween that does not set one. This is the only place it is written.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far InBack and OutBack pull back past the ends (InOutBack scales it by 1.525, as Penner's curves do).
inline constexpr float kBackOvershoot = 1.70158f;

/// Eased progress for linear progress t; t outside [0, 1] is clamped first.
float ApplyEase(Ease ease, float t);

/// The curve's name as written in this enum ("OutBack"), for logs and test names.
std::string_view EaseName(Ease ease);

}  // namespace tw
