#pragma once

#include <functional>

namespace tw {

class World;

/// Turns the window's moves to and from the background (minimise and restore) into the world's focus and pause
/// callbacks, in the order the game relies on: nothing at launch; leaving sends focus(false) then pause(true);
/// returning sends pause(false) then focus(true). Focus passing to another window sends nothing. A move that
/// starts while `suppressed` answers true (a full-screen ad is up) is tracked but not sent; a move that starts
/// without one is sent whole, also when its pause(false) brings an ad up.
class AppFocus {
 public:
  explicit AppFocus(World& world) : world_(world) {}
  void SetSuppressed(std::function<bool()> suppressed) { suppressed_ = std::move(suppressed); }

  void FocusChanged(bool has_focus);
  void Minimised(bool minimised);

 private:
  void SendFocus(bool has_focus, bool forward);
  void SendPause(bool paused, bool forward);
  World& world_;
  std::function<bool()> suppressed_;
  bool focus_ = true;    // as last sent
  bool paused_ = false;  // as last sent
};

}  // namespace tw
