#include "platform/input/sdl_input.hpp"

#include <SDL.h>

namespace tw {

Vec2 SdlInput::FromPoints(float x, float y) const {
  float scale = point_scale_();
  Vec2 size = pixel_size_();
  return {x * scale, size.y - y * scale};
}

bool SdlInput::HandleEvent(const SDL_Event& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as their own events; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      pending_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                          FromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                          {}});
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      pending_.push_back(
          {T::PointerMove, FromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), {}});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.type == SDL_FINGERDOWN && !touch_active_) {
        touch_active_ = true;
        touch_finger_ = e.tfinger.fingerId;
      } else if (!touch_active_ || e.tfinger.fingerId != touch_finger_) {
        return false;  // only the first finger drives the pointer
      }
      Vec2 size = pixel_size_();
      Vec2 p{e.tfinger.x * size.x, (1 - e.tfinger.y) * size.y};
      T type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
      if (type == T::PointerUp) touch_active_ = false;
      pending_.push_back({type, p, {}});
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      pending_.push_back({e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, {}, SDL_GetKeyName(e.key.keysym.sym)});
      return true;
    default: return false;
  }
}

void SdlInput::Poll(const World&, std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

}  // namespace tw
