/*
 * Looks each ad service up in the registry on every call and stores nothing, so callers must test
 * the returned pointer.
 */
#include "ads/networks/ad_networks.hpp"

namespace tw {

std::shared_ptr<AuctionAdNetwork> AuctionNetwork(const ServiceRegistry& services) {
  return services.Get<AuctionAdNetwork>();
}

std::shared_ptr<UnitAdNetwork> UnitNetwork(const ServiceRegistry& services) { return services.Get<UnitAdNetwork>(); }

std::shared_ptr<NativeAdService> NativeAds(const ServiceRegistry& services) { return services.Get<NativeAdService>(); }

}  // namespace tw
