#include "platform/camera/camera_shake.hpp"

#include <cmath>

namespace tw {

void CameraShake::Start() {
  shaking_ = true;
  elapsed_ = 0;
}

void CameraShake::Stop() {
  shaking_ = false;
  elapsed_ = 0;
}

void CameraShake::Advance(float dt) {
  if (!shaking_) return;
  elapsed_ += dt;
  if (duration > 0 && elapsed_ >= duration) Stop();
}

Vec2 CameraShake::Offset() const {
  if (!shaking_) return {};
  float fade = duration > 0 ? 1 - elapsed_ / duration : 1;
  float phase = 2 * kPi * frequency * elapsed_;
  // Two unrelated waves per axis: a wobble that does not look like a circle, and stays deterministic.
  float x = 0.6f * std::sin(phase + 0.5f) + 0.4f * std::sin(2.3f * phase + 1.7f);
  float y = 0.6f * std::sin(1.3f * phase + 2.1f) + 0.4f * std::sin(2.9f * phase);
  return Vec2{x, y} * (amplitude * fade);
}

}  // namespace tw
