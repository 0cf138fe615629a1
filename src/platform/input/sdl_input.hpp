#pragma once

#include <cstdint>
#include <functional>

#include "platform/input/input_backend.hpp"

union SDL_Event;

namespace tw {

/// Mouse, the first touch and the keyboard from SDL events. The run loop owns the SDL event queue and hands every
/// event here; pointer positions are turned into screen pixels (high-DPI scaled, bottom-left origin).
class SdlInput : public InputBackend {
 public:
  /// `pixel_size` and `point_scale` describe the window at the time of each event.
  SdlInput(std::function<Vec2()> pixel_size, std::function<float()> point_scale)
      : pixel_size_(std::move(pixel_size)), point_scale_(std::move(point_scale)) {}

  /// Takes the events it understands; returns whether it used this one.
  bool HandleEvent(const SDL_Event& event);
  void Poll(const World& world, std::vector<InputEvent>& out) override;

 private:
  Vec2 FromPoints(float x, float y) const;
  std::function<Vec2()> pixel_size_;
  std::function<float()> point_scale_;
  std::vector<InputEvent> pending_;
  bool touch_active_ = false;
  std::int64_t touch_finger_ = 0;
};

}  // namespace tw
