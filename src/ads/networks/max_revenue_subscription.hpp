#pragma once

#include <memory>

#include "platform/services/auction_ad_network.hpp"

namespace tw {

class World;

/// Subscribes the revenue report to the MAX network's paid event of `format`, once for the whole process: both
/// the bid-matched strategy and the floor strategies' MAX side set the formats up, and after a strategy switch
/// both are alive, so each would otherwise report every impression a second time. Later calls for the same
/// network and format do nothing. The reports go to the services of `world`.
void SubscribeMaxRevenueOnce(World& world, const std::shared_ptr<AuctionAdNetwork>& network, AdFormat format);

/// The report itself: platform "applovin_max_sdk", the ad's unit, format text, revenue and serving network.
void ReportMaxRevenue(World& world, const AdInfo& info);

}  // namespace tw
