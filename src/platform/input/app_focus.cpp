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

void AppFocus::FocusChanged(bool has_focus) {
  os_focus_ = has_focus;
  // Focus coming back while minimised waits for the restore, so pause(false) always comes first.
  if (has_focus && paused_) return;
  SendFocus(has_focus);
}

void AppFocus::Minimised(bool minimised) {
  if (minimised) {
    SendFocus(false);
    SendPause(true);
  } else {
    SendPause(false);
    if (os_focus_) SendFocus(true);
  }
}

}  // namespace tw
