#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace tw {

/// The pointer's speed in screen pixels per second of game time, with a short peak hold so that a quick flick
/// stays visible to the scales it crosses.
class MouseSpeed : public Component {
 public:
  std::string_view TypeName() const override { return "MouseSpeed"; }
  void OnStart() override;
  void OnFrame() override;

  /// One frame of measuring: the pointer stands at `pointer` after `dt` seconds of game time.
  void Measure(Vec2 pointer, float dt);
  float GetMouseSpeed() const { return mouseSpeed; }
  bool IsMovingLeftToRight() const { return mouseDelta.x >= 0; }

  Vec2 mouseDelta;
  Vec2 lastMousePosition;
  float mouseSpeed = 0;
  float maxSpeed = 0;
  float timeToReset = 0.2f;
  float dropTimer = 0.2f;
};

/// Where the pointer is this frame, in screen points; the origin when the world reads no input.
Vec2 PointerPosition(const World& world);
/// Whether the pointer is held down on the world (not on a button of the interface).
bool PointerHeldOnWorld(const World& world);

}  // namespace tw
