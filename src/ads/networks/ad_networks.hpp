#pragma once

#include <memory>

#include "platform/core/service_registry.hpp"
#include "platform/services/auction_ad_network.hpp"
#include "platform/services/native_ad_service.hpp"
#include "platform/services/unit_ad_network.hpp"

namespace tw {

// The one place each strategy reaches the world's outside ad services through; none may be there (a run without
// ads, or a test that leaves one out), and every caller answers neutrally then.
std::shared_ptr<AuctionAdNetwork> AuctionNetwork(const ServiceRegistry& services);
std::shared_ptr<UnitAdNetwork> UnitNetwork(const ServiceRegistry& services);
std::shared_ptr<NativeAdService> NativeAds(const ServiceRegistry& services);

}  // namespace tw
