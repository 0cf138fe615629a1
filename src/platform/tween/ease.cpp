/*
 * Turns linear tween progress into eased progress and names each curve. ApplyEase settles the two
 * ends itself and hands only progress strictly between 0 and 1 to Evaluate, so the formulas there
 * need not be exact at the ends. Many Out curves are the In curve turned around, 1 - f(1 - t), and
 * the InOut curves join two half-size pieces at 0.5. Nothing is stored between calls.
 */
#include "platform/tween/ease.hpp"

#include <cmath>

#include "platform/core/math.hpp"

namespace tw {
namespace {

constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Elastic curves ring with a period of 0.3 of the tween (0.45 for InOut, which runs each half at double speed)
// at amplitude 1, so the phase shift is a quarter period.
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = 0.45f;

// Four parabolas with the same steepness k = 2.75 * 2.75, so the first reaches exactly 1 at t =
// 1/2.75. Each later arc is centred on its own low point and lifted so that it touches 1 at both
// ends: the second spans 1/d to 2/d, and at its edges k * (0.5/d)^2 + 0.75 = 1. Changing one
// constant alone opens a jump between arcs.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// Negative while t is below s / (s + 1), about 0.63 for s = 1.70158, with a lowest value near
// -0.1; that dip is the pull back.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    // The halves meet at 0.5: 2 * 0.25 = 0.5 and 1 - 2 * 0.25 = 0.5. Higher powers need factor
    // 2^(n-1) for the same join, hence 4, 8 and 16 below.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = 1 - t;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = 1 - t;
      return 1 - u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = 1 - t;
      return 1 - 16 * u * u * u * u * u;
    }
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    // Both exponents are 0 at t = 0.5, so each half gives 0.5 there.
    case Ease::InOutExpo: return t < 0.5f ? 0.5f * std::exp2(20 * t - 10) : 1 - 0.5f * std::exp2(-20 * t + 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt((2 - t) * t);
    case Ease::InOutCirc:
      // Both roots reach 0 at t = 0.5, which leaves 0.5 on either side.
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    case Ease::InBack: return InBack(t, kBackOvershoot);
    case Ease::OutBack: return 1 - InBack(1 - t, kBackOvershoot);
    case Ease::InOutBack: {
      constexpr float s = kBackOvershoot * 1.525f;
      // The second half feeds the mirrored progress 2 - 2t, which falls from 1 to 0, so the
      // overshoot past 1 matches the dip below 0.
      return t < 0.5f ? 0.5f * InBack(2 * t, s) : 1 - 0.5f * InBack(2 - 2 * t, s);
    }
    case Ease::InElastic: {
      constexpr float p = kElasticPeriod;
      // The quarter-period shift puts the sine at -1 when t = 1, so the leading minus makes the
      // curve arrive at 1.
      return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - p / 4) * kTwoPi / p);
    }
    case Ease::OutElastic: {
      constexpr float p = kElasticPeriod;
      return std::exp2(-10 * t) * std::sin((t - p / 4) * kTwoPi / p) + 1;
    }
    case Ease::InOutElastic: {
      constexpr float p = kInOutElasticPeriod;
      // u runs from -1 to 1 and is 0 at the middle, where ring is -1 and both branches give 0.5.
      float u = 2 * t - 1;
      float ring = std::sin((u - p / 4) * kTwoPi / p);
      return u < 0 ? -0.5f * std::exp2(10 * u) * ring : 0.5f * std::exp2(-10 * u) * ring + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace

// The negated comparison also catches NaN, which gives 0 instead of spreading into the tweened
// value.
float ApplyEase(Ease ease, float t) {
  // The ends are exact for every curve, so a finished tween lands on its target and a fresh one on its start
  // (Expo and Elastic would otherwise be off by 2^-10 there).
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Evaluate(ease, t);
}

// The views point at string literals, so they stay valid for the whole run; a value outside the
// enum gives "?".
std::string_view EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear: return "Linear";
    case Ease::InSine: return "InSine";
    case Ease::OutSine: return "OutSine";
    case Ease::InOutSine: return "InOutSine";
    case Ease::InQuad: return "InQuad";
    case Ease::OutQuad: return "OutQuad";
    case Ease::InOutQuad: return "InOutQuad";
    case Ease::InCubic: return "InCubic";
    case Ease::OutCubic: return "OutCubic";
    case Ease::InOutCubic: return "InOutCubic";
    case Ease::InQuart: return "InQuart";
    case Ease::OutQuart: return "OutQuart";
    case Ease::InOutQuart: return "InOutQuart";
    case Ease::InQuint: return "InQuint";
    case Ease::OutQuint: return "OutQuint";
    case Ease::InOutQuint: return "InOutQuint";
    case Ease::InExpo: return "InExpo";
    case Ease::OutExpo: return "OutExpo";
    case Ease::InOutExpo: return "InOutExpo";
    case Ease::InCirc: return "InCirc";
    case Ease::OutCirc: return "OutCirc";
    case Ease::InOutCirc: return "InOutCirc";
    case Ease::InBack: return "InBack";
    case Ease::OutBack: return "OutBack";
    case Ease::InOutBack: return "InOutBack";
    case Ease::InElastic: return "InElastic";
    case Ease::OutElastic: return "OutElastic";
    case Ease::InOutElastic: return "InOutElastic";
    case Ease::InBounce: return "InBounce";
    case Ease::OutBounce: return "OutBounce";
    case Ease::InOutBounce: return "InOutBounce";
  }
  return "?";
}

}  // namespace tw
