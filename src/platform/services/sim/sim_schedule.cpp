/*
 * Holds callbacks until their delay has passed, then posts those due to the world's queue in the
 * order they were added.
 */
#include "platform/services/sim/sim_schedule.hpp"

#include <cmath>

#include "platform/core/world.hpp"

namespace tw {

void SimSchedule::After(double seconds, std::function<void()> fn) {
  // A negative, infinite or NaN delay counts as zero.
  pending_.push_back(Pending{std::isfinite(seconds) && seconds > 0 ? seconds : 0, -1, std::move(fn)});
}

void SimSchedule::Tick(World& world) {
  const double now = world.GetTime().real_time;
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // The first tick fixes the due time: a delay of 0.5 met at 10.0 falls due at 10.5.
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

}  // namespace tw
