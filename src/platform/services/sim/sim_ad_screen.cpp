/*
 * Keeps the one full-screen ad a world shows and settles how it ends. Play opens the ad and
 * schedules its events; the run's timer, a scripted early close or the player's Close then compete
 * to report the end. Serials tie late timers to their own ad, so an ad that has replaced it
 * meanwhile is left alone.
 */
#include "platform/services/sim/sim_ad_screen.hpp"

#include "platform/core/world.hpp"
#include "platform/services/sim/sim_schedule.hpp"

namespace tw {

std::shared_ptr<SimAdScreen> SimAdScreen::Of(World& world) {
  if (auto screen = world.Services().Get<SimAdScreen>()) return screen;
  auto screen = std::make_shared<SimAdScreen>();
  world.Services().Provide<SimAdScreen>(screen);
  return screen;
}

std::uint64_t SimAdScreen::Open(SimAd ad, std::function<void(bool)> close) {
  ad.showing = true;
  ad.watched = false;
  ad.serial = ++last_serial_;
  ad_ = std::move(ad);
  close_ = std::move(close);
  return ad_.serial;
}

void SimAdScreen::Clear(std::uint64_t serial) {
  if (ad_.serial != serial) return;
  ad_ = SimAd{};
  close_ = nullptr;
}

bool SimAdScreen::Watched(std::uint64_t serial) {
  if (!ad_.showing || ad_.serial != serial) return false;
  ad_.watched = true;
  return player_closes_ && close_;
}

void SimAdScreen::Play(const std::weak_ptr<SimSchedule>& schedule, SimAd ad, bool close_early,
                       std::function<void()> opened, std::function<void(std::uint64_t, bool)> finish) {
  auto live = schedule.lock();
  if (!live) return;
  const bool rewarded = ad.rewarded;
  const double run = ad.run_seconds;
  // The run's timer and the player's close race to end the ad; the first one does.
  auto ended = std::make_shared<bool>(false);
  // Set as soon as the player's close starts, whereas `ended` changes only when the scheduled end
  // runs. Without it, a rewarded ad closed unwatched just before its run is up could be paid by
  // the timer in between.
  auto closing = std::make_shared<bool>(false);
  auto end = [ended, finish = std::move(finish)](std::uint64_t serial, bool paid) {
    if (*ended) return;
    *ended = true;
    finish(serial, paid);
  };
  std::weak_ptr<SimAdScreen> self = weak_from_this();
  const std::uint64_t serial = Open(std::move(ad), [self, schedule, end, closing, rewarded](bool watched) {
    *closing = true;
    auto screen = self.lock();
    if (!screen) return;
    const std::uint64_t shown = screen->Current().serial;
    screen->Clear(shown);
    if (auto pending = schedule.lock())
      pending->After(0, [end, shown, paid = rewarded && watched] { end(shown, paid); });
  });
  live->After(0, std::move(opened));
  if (close_early) {
    // The scripted player closes before the end: no reward.
    live->After(run / 3, [end, serial] { end(serial, false); });
    return;
  }
  live->After(run, [self, end, closing, serial, rewarded] {
    if (*closing) return;
    auto screen = self.lock();
    // Watched marks the ad and returns true when the player's close will end it; otherwise the ad
    // ends here.
    if (!screen || !screen->Watched(serial)) end(serial, rewarded);
  });
}

bool SimAdScreen::Close() {
  if (!ad_.showing || !close_) return false;
  // Taken out before the call because the callback from Play reaches Clear, which resets close_
  // and would destroy the function while it runs.
  std::function<void(bool)> close = std::move(close_);
  close_ = nullptr;
  close(ad_.watched);
  return true;
}

void SimAdScreen::SetPlayerCloses(bool player) {
  player_closes_ = player;
  // A watched ad waiting for a player who is gone would hold the game for ever.
  if (!player && ad_.showing && ad_.watched) Close();
}

}  // namespace tw
