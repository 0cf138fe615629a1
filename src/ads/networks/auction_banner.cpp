#include "ads/networks/auction_banner.hpp"

#include "ads/networks/max_revenue_subscription.hpp"

namespace tw {

void CreateAuctionBanner(World& world, const std::shared_ptr<AuctionAdNetwork>& network, const std::string& unit,
                         bool shown) {
  SubscribeMaxRevenueOnce(world, network, AdFormat::Banner);
  network->CreateBanner(unit, "top_right");
  network->SetBannerExtraParameter(unit, "adaptive_baner", "true");
  // A show asked for before the SDK had started must not be lost when the banner appears.
  if (shown) {
    network->ShowBanner(unit);
  } else {
    network->HideBanner(unit);
  }
}

}  // namespace tw
