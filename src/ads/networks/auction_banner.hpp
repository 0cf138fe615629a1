#pragma once

#include <memory>
#include <string>

#include "platform/services/auction_ad_network.hpp"

namespace tw {

class World;

/// Creates the auction network's banner on `unit` at the top-right corner, as every strategy sets it up, and
/// keeps the visibility the game asked for: `shown` when a show was requested before the banner existed. Its
/// revenue reports go to the services of `world`.
void CreateAuctionBanner(World& world, const std::shared_ptr<AuctionAdNetwork>& network, const std::string& unit,
                         bool shown);

}  // namespace tw
