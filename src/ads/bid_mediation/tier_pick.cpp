/*
 * Turns a MAX price into an AdMob floor and picks the tier to load for it; PickTier relies on the
 * order SortTiers leaves.
 */
#include "ads/bid_mediation/tier_pick.hpp"

#include <algorithm>

namespace tw {

// A bid of 0.012 with a margin of 0.5 gives 12.5.
double TierTarget(double curV, float valueAdd) { return curV * 1000.0 + static_cast<double>(valueAdd); }

void SortTiers(const StructIDList& tiers) {
  if (!tiers || tiers->empty()) return;
  std::stable_sort(tiers->begin(), tiers->end(),
                   [](const StructID& a, const StructID& b) { return a.CompareTo(b) < 0; });
}

// With tiers 5, 10 and 20, a target of 10 picks 10, 12 picks 20, and 25 falls through to 20.
const StructID* PickTier(const StructIDList& tiers, double target) {
  if (!tiers || tiers->empty()) return nullptr;
  for (std::size_t i = 0; i + 1 < tiers->size(); ++i) {
    const StructID& tier = (*tiers)[i];
    if (target <= static_cast<double>(tier.Value)) return &tier;
  }
  return &tiers->back();
}

const StructID* PickTierWithBenchmark(const StructIDList& tiers, const std::shared_ptr<StructID>& benchmark,
                                      double target) {
  if (benchmark && benchmark->isAvalible() && target <= static_cast<double>(benchmark->Value)) return benchmark.get();
  return PickTier(tiers, target);
}

}  // namespace tw
