#pragma once

#include <memory>

#include "ads/mediation_strategy.hpp"

namespace tw {

/// The AdMob floor to aim at: a price per impression (`curV`, US dollars) in dollars per thousand impressions,
/// plus the margin. Computed in double so that a float tier equal to the target counts as reaching it.
double TierTarget(double curV, float valueAdd);

/// Sorts a tier list ascending by Value, in place (the record's own list); equal Values keep their order.
void SortTiers(const StructIDList& tiers);

/// The first tier (ascending) whose Value reaches `target`, else the highest; none for a missing or empty list.
const StructID* PickTier(const StructIDList& tiers, double target);

/// The benchmark when it is a valid unit whose Value reaches `target`, else PickTier.
const StructID* PickTierWithBenchmark(const StructIDList& tiers, const std::shared_ptr<StructID>& benchmark,
                                      double target);

}  // namespace tw
