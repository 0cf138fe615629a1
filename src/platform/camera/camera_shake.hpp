#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace tw {

/// A shake of the virtual camera on its node: a smooth wobble of up to `amplitude` world units, `frequency` times
/// a second, fading out over `duration` seconds (0: until stopped). It runs on game time, so a paused game holds
/// it still; stopping it puts the view back at once.
class CameraShake : public Component {
 public:
  float amplitude = 0.3f;
  float frequency = 12;
  float duration = 0.3f;

  /// Starts the shake from its beginning (again, when it already runs).
  void Start();
  void Stop();
  bool IsShaking() const { return shaking_; }
  /// The offset to add to the view now; zero while not shaking.
  Vec2 Offset() const;

  /// Advances the shake by `dt` seconds; the rig calls it once per frame.
  void Advance(float dt);

  std::string_view TypeName() const override { return "CameraShake"; }

 private:
  bool shaking_ = false;
  float elapsed_ = 0;
};

}  // namespace tw
