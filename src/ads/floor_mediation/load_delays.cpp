/*
 * Turns failure counts and remotely configured seconds into finite, non-negative delays for the
 * load timers.
 */
#include "ads/floor_mediation/load_delays.hpp"

#include <algorithm>
#include <cmath>

namespace tw {

// The exponent is clamped to 0 through 6: a count of 0 or less gives 1 second, 3 gives 8, and 9
// still gives 64.
double BackoffSeconds(int failures) { return std::pow(2.0, std::min(6, std::max(0, failures))); }

float FloorStepDelay(float remote_seconds) {
  return std::isfinite(remote_seconds) && remote_seconds > 0 ? remote_seconds : 2.0f;
}

float WaterfallReloadDelay(float remote_seconds) {
  return std::isfinite(remote_seconds) && remote_seconds > 0 ? remote_seconds : 0.0f;
}

}  // namespace tw
