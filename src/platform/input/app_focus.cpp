#include "platform/input/app_focus.hpp"

#include "platform/core/world.hpp"

namespace tw {

void AppFocus::SendFocus(bool has_focus) {
  if (focus_ == has_focus) return;
  focus_ = has_focus;
  if (!suppressed_ || !suppressed_()) world_.SendFocus(has_focus);
}

void AppFocus::SendPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (!suppressed_ || !suppressed_()) world_.SendPause(paused);
}

// A window losing focus to another window is not the game going to the background: only minimising is.
void AppFocus::FocusChanged(bool) {}

void AppFocus::Minimised(bool minimised) {
  if (minimised) {
    SendFocus(false);
    SendPause(true);
  } else {
    SendPause(false);
    SendFocus(true);
  }
}

}  // namespace tw
