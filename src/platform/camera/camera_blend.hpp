#pragma once

namespace tw {

/// How a re-targeted camera travels from where it stands to its new target.
enum class CameraBlendStyle {
  Cut,        // at once
  Linear,     // at a constant speed
  EaseInOut,  // starting and ending slowly (smoothstep)
};

/// The blend's weight (0 at the start, 1 at the end) at normalised time `t`, clamped to [0, 1].
float EvaluateBlend(CameraBlendStyle style, float t);

}  // namespace tw
