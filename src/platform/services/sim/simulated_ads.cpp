#include "platform/services/sim/simulated_ads.hpp"

#include "platform/core/world.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"
#include "platform/services/sim/sim_ad_network_b.hpp"

namespace tw {

void ProvideSimulatedAds(World& world, const std::shared_ptr<AdSimBehaviour>& behaviour,
                         std::vector<NativeAdCreative> creatives) {
  auto network_a = std::make_shared<SimAdNetworkA>(behaviour);
  network_a->Attach(world);
  world.Services().Provide<AuctionAdNetwork>(network_a);
  auto network_b = std::make_shared<SimAdNetworkB>(behaviour);
  network_b->Attach(world);
  world.Services().Provide<UnitAdNetwork>(network_b);
  // The second network's own behaviour (a scripted one when none was given), shared with its native ads.
  auto shared = std::shared_ptr<AdSimBehaviour>(network_b, &network_b->Behaviour());
  auto native = std::make_shared<SimNativeAds>(std::move(shared), std::move(creatives));
  native->Attach(world);
  world.Services().Provide<NativeAdService>(native);
}

}  // namespace tw
