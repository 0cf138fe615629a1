#include "platform/services/sim/sim_schedule.hpp"

#include <cmath>

#include "platform/core/world.hpp"

namespace tw {

void SimSchedule::After(double seconds, std::function<void()> fn) {
  pending_.push_back(Pending{std::isfinite(seconds) && seconds > 0 ? seconds : 0, -1, std::move(fn)});
}

void SimSchedule::Tick(World& world) {
  const double now = world.GetTime().real_time;
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due < 0) it->due = now + it->delay;
    if (now >= it->due) {
      due.push_back(std::move(it->fn));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& fn : due) world.Queue().Post(std::move(fn));
}

namespace {

struct ScreenState {
  SimAdScreen screen;
  std::function<void(bool)> close;
  std::uint64_t last_serial = 0;
  bool player_closes = false;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

SimAdScreen& SimAdScreen::Current() { return State().screen; }

std::uint64_t SimAdScreen::Open(SimAdScreen screen, std::function<void(bool)> close) {
  ScreenState& state = State();
  screen.showing = true;
  screen.watched = false;
  screen.serial = ++state.last_serial;
  state.screen = std::move(screen);
  state.close = std::move(close);
  return state.screen.serial;
}

void SimAdScreen::Clear(std::uint64_t serial) {
  ScreenState& state = State();
  if (state.screen.serial != serial) return;
  state.screen = SimAdScreen{};
  state.close = nullptr;
}

bool SimAdScreen::Watched(std::uint64_t serial) {
  ScreenState& state = State();
  if (!state.screen.showing || state.screen.serial != serial) return false;
  state.screen.watched = true;
  return state.player_closes && state.close;
}

void SimAdScreen::Play(std::weak_ptr<SimSchedule> schedule, SimAdScreen screen, bool close_early,
                       std::function<void()> opened, std::function<void(std::uint64_t, bool)> finish) {
  auto live = schedule.lock();
  if (!live) return;
  const bool rewarded = screen.rewarded;
  const double run = screen.run_seconds;
  // The run's timer and the player's close race to end the ad; the first one does.
  auto ended = std::make_shared<bool>(false);
  auto closing = std::make_shared<bool>(false);
  auto end = [ended, finish = std::move(finish)](std::uint64_t serial, bool paid) {
    if (*ended) return;
    *ended = true;
    finish(serial, paid);
  };
  const std::uint64_t serial = Open(std::move(screen), [schedule, end, closing, rewarded](bool watched) {
    *closing = true;
    const std::uint64_t shown = Current().serial;
    Clear(shown);
    if (auto pending = schedule.lock())
      pending->After(0, [end, shown, paid = rewarded && watched] { end(shown, paid); });
  });
  live->After(0, std::move(opened));
  if (close_early) {
    // The scripted player closes before the end: no reward.
    live->After(run / 3, [end, serial] { end(serial, false); });
    return;
  }
  live->After(run, [end, closing, serial, rewarded] {
    if (*closing) return;
    if (!Watched(serial)) end(serial, rewarded);
  });
}

bool SimAdScreen::Close() {
  ScreenState& state = State();
  if (!state.screen.showing || !state.close) return false;
  std::function<void(bool)> close = std::move(state.close);
  state.close = nullptr;
  close(state.screen.watched);
  return true;
}

void SimAdScreen::SetPlayerCloses(bool player) {
  ScreenState& state = State();
  state.player_closes = player;
  // A watched ad waiting for a player who is gone would hold the game for ever.
  if (!player && state.screen.showing && state.screen.watched) Close();
}
bool SimAdScreen::PlayerCloses() { return State().player_closes; }

}  // namespace tw
