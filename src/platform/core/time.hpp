#pragma once

#include <cstdint>

namespace tw {

/// The world's clocks for the current frame. Game time is scaled by the time scale; real time is not.
struct Time {
  double time = 0;                     // game time since start
  double real_time = 0;                // unscaled time since start, from clamped frame deltas
  double real_time_since_startup = 0;  // wall time since start, background included (for stamps)
  float delta = 0;                     // game-time delta of this frame (0 at time scale 0)
  float unscaled_delta = 0;            // real-time delta of this frame, at most kMaxFrameDelta
  float fixed_delta = 0.02f;           // one physics step
  float time_scale = 1;                // the scale in force this frame
  std::uint64_t frame = 0;
  std::uint64_t physics_steps = 0;

  /// A return from the background must not jump real-time tweens, waits or countdowns.
  static constexpr float kMaxFrameDelta = 1.0f / 3.0f;
};

}  // namespace tw
