#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tw {

class SimSchedule;
class World;

/// One simulated full-screen ad as the placeholder draws it over the game.
struct SimAd {
  bool showing = false;
  std::string network;
  std::string format;
  std::string unit;
  bool rewarded = false;   // pays a reward, but only once watched
  double run_seconds = 0;  // real time from the show until the ad has been watched
  bool watched = false;
  std::uint64_t serial = 0;  // a new number for every ad shown, so a view can tell one ad from the next
};

/// The screen the simulated networks show their full-screen ads on: one per world (a service of its registry),
/// and one ad at a time on it, as on a phone.
///
/// An ad runs for `run_seconds` of real time; then it has been watched (a rewarded ad has earned its reward).
/// Without a player to close it the ad closes by itself at that moment. With one (`PlayerCloses`), a watched ad
/// stays until the player's close, and the player may close a rewarded ad before it has run, forfeiting the
/// reward.
class SimAdScreen : public std::enable_shared_from_this<SimAdScreen> {
 public:
  /// The world's screen; a world that has none yet is given one, so a network attached to a bare world still
  /// shows its ads.
  static std::shared_ptr<SimAdScreen> Of(World& world);

  const SimAd& Current() const { return ad_; }

  /// Puts an ad on screen and returns its serial. `close` ends it as the player's close; it is told whether the
  /// ad had been watched and runs once at most.
  std::uint64_t Open(SimAd ad, std::function<void(bool watched)> close);
  /// Takes the ad `serial` off the screen; nothing when another ad is showing by now.
  void Clear(std::uint64_t serial);
  /// The ad `serial` has run to its end. True when it now waits for the player's close, false when it closes by
  /// itself now (no player, or it is no longer on screen).
  bool Watched(std::uint64_t serial);
  /// Puts a shown ad on screen and runs it to its end on `schedule`: the player's close (a watched rewarded ad
  /// has its reward due) or the end of its run (with `close_early`, a scripted close a third of the way in,
  /// without the reward), whichever comes first, calls `finish` once with the ad's serial and whether a reward
  /// is due. `opened` is scheduled at once, before either. Nothing runs once the schedule's owner is gone.
  void Play(const std::weak_ptr<SimSchedule>& schedule, SimAd ad, bool close_early, std::function<void()> opened,
            std::function<void(std::uint64_t serial, bool paid)> finish);
  /// The player closes the ad on screen: false when none is showing or it is already closing.
  bool Close();

  /// Whether a player is there to close ads (a view with a live pointer says so). Turning it off closes a
  /// watched ad that waits for the player.
  void SetPlayerCloses(bool player);
  bool PlayerCloses() const { return player_closes_; }

 private:
  SimAd ad_;
  std::function<void(bool)> close_;
  std::uint64_t last_serial_ = 0;
  bool player_closes_ = false;
};

}  // namespace tw
