/*
 * Decides by integer arithmetic whether a fish carries a bonus set, and draws its kind.
 */
#include "processing/bonus_scale_rule.hpp"

#include <algorithm>

#include "platform/core/random.hpp"
#include "processing/processing_enums.hpp"

namespace tw {

BonusScale BonusScaleFor(int processed_before, int interval) {
  if (interval <= 0 || processed_before < 0) return {};
  const int rounds = processed_before / interval;
  // With an interval of 5, count 10 gives {true, 2}, while 0 and 7 give no bonus.
  if (rounds >= 1 && processed_before % interval == 0) return {true, rounds};
  return {};
}

int DrawBonusScaleType(int count_random) {
  // The upper bound is exclusive, hence the + 1.
  return Random::Global().Range(1, std::min(count_random + 1, kScaleTypeCount));
}

}  // namespace tw
