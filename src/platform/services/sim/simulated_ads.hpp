#pragma once

#include <memory>
#include <vector>

#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/sim_native_ads.hpp"

namespace tw {

class World;

/// Provides the simulated ad side of a world: the two ad networks (under AuctionAdNetwork and UnitAdNetwork) and
/// the native ads (under NativeAdService), which fill as the second network's other formats do. All three answer as
/// `behaviour` says and are ticked by `world`, in that order.
void ProvideSimulatedAds(World& world, const std::shared_ptr<AdSimBehaviour>& behaviour,
                         std::vector<NativeAdCreative> creatives = {});

}  // namespace tw
