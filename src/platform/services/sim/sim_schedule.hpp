#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

class World;

/// The pending answers of a simulated service: each is handed to the world's main-thread queue once its delay in
/// real time has passed, counted from the frame in which it was scheduled.
class SimSchedule {
 public:
  void After(double seconds, std::function<void()> fn);
  void Tick(World& world);
  bool Empty() const { return pending_.empty(); }

 private:
  struct Pending {
    double delay;
    double due = -1;  // set on the first tick
    std::function<void()> fn;
  };
  std::vector<Pending> pending_;
};

/// What a simulated full-screen ad shows: the placeholder that the renderer draws over the game while an ad is
/// on screen. One ad at a time, as on a phone.
///
/// An ad runs for `run_seconds` of real time; then it has been watched (a rewarded ad has earned its reward).
/// Without a player to close it the ad closes by itself at that moment. With one (`PlayerCloses`), a watched ad
/// stays until the player's close, and the player may close a rewarded ad before it has run, forfeiting the
/// reward.
struct SimAdScreen {
  bool showing = false;
  std::string network;
  std::string format;
  std::string unit;
  bool rewarded = false;   // pays a reward, but only once watched
  double run_seconds = 0;  // real time from the show until the ad has been watched
  bool watched = false;
  std::uint64_t serial = 0;  // a new number for every ad shown, so a view can tell one ad from the next

  static SimAdScreen& Current();

  /// Puts an ad on screen and returns its serial. `close` ends it as the player's close; it is told whether the
  /// ad had been watched and runs once at most.
  static std::uint64_t Open(SimAdScreen screen, std::function<void(bool watched)> close);
  /// Takes the ad `serial` off the screen; nothing when another ad is showing by now.
  static void Clear(std::uint64_t serial);
  /// The ad `serial` has run to its end. True when it now waits for the player's close, false when it closes by
  /// itself now (no player, or it is no longer on screen).
  static bool Watched(std::uint64_t serial);
  /// Puts a shown ad on screen and runs it to its end on `schedule`: the player's close (a watched rewarded ad
  /// has its reward due) or the end of its run (with `close_early`, a scripted close a third of the way in,
  /// without the reward), whichever comes first, calls `finish` once with the ad's serial and whether a reward
  /// is due. `opened` is scheduled at once, before either. Nothing runs once the schedule's owner is gone.
  static void Play(std::weak_ptr<SimSchedule> schedule, SimAdScreen screen, bool close_early,
                   std::function<void()> opened, std::function<void(std::uint64_t serial, bool paid)> finish);
  /// The player closes the ad on screen: false when none is showing or it is already closing.
  static bool Close();

  /// Whether a player is there to close ads (a view with a live pointer says so). Turning it off closes a
  /// watched ad that waits for the player.
  static void SetPlayerCloses(bool player);
  static bool PlayerCloses();
};

}  // namespace tw
