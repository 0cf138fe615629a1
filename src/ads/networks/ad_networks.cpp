#include "ads/networks/ad_networks.hpp"

namespace tw {

std::shared_ptr<AuctionAdNetwork> AuctionNetwork() { return AuctionAdNetwork::Installed(); }

std::shared_ptr<UnitAdNetwork> UnitNetwork() { return UnitAdNetwork::Installed(); }

std::shared_ptr<NativeAdService> NativeAds() { return NativeAdService::Installed(); }

}  // namespace tw
