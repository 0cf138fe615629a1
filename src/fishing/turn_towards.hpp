#pragma once

#include <cmath>

namespace tw {

/// `current` turned towards `target` (degrees) the short way round by at most `max_degrees`, without overshoot.
inline float TurnTowards(float current, float target, float max_degrees) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  if (std::fabs(delta) <= max_degrees) return current + delta;
  return current + (delta > 0 ? max_degrees : -max_degrees);
}

/// `degrees` in [0, 360).
inline float Angle360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360;
  return a >= 360 ? 0 : a;
}

}  // namespace tw
