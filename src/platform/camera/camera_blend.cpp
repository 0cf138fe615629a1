/*
 * Turns a blend's progress into a weight, clamping it first so that a frame overshooting the end
 * still gives exactly 1.
 */
#include "platform/camera/camera_blend.hpp"

#include <algorithm>

namespace tw {

float EvaluateBlend(CameraBlendStyle style, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (style) {
    case CameraBlendStyle::Cut: return 1;
    case CameraBlendStyle::Linear: return t;
    // 0.25 gives about 0.16, 0.5 gives 0.5.
    case CameraBlendStyle::EaseInOut: return t * t * (3 - 2 * t);
  }
  return 1;
}

}  // namespace tw
