#include "platform/input/app_focus.hpp"

#include "platform/core/world.hpp"

namespace tw {

void AppFocus::SendFocus(bool has_focus, bool forward) {
  if (focus_ == has_focus) return;
  focus_ = has_focus;
  if (forward) world_.SendFocus(has_focus);
}

void AppFocus::SendPause(bool paused, bool forward) {
  if (paused_ == paused) return;
  paused_ = paused;
  if (forward) world_.SendPause(paused);
}

// A window losing focus to another window is not the game going to the background: only minimising is.
void AppFocus::FocusChanged(bool) {}

void AppFocus::Minimised(bool minimised) {
  // Whether an ad covers the game is settled as the move starts: an ad that the move's first callback brings up
  // (the app-open ad on a return) must not swallow the second.
  const bool forward = !suppressed_ || !suppressed_();
  if (minimised) {
    SendFocus(false, forward);
    SendPause(true, forward);
  } else {
    SendPause(false, forward);
    SendFocus(true, forward);
  }
}

}  // namespace tw
