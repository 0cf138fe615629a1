#pragma once

#include <functional>
#include <memory>

#include "platform/core/component.hpp"
#include "platform/services/auction_ad_network.hpp"

namespace tw {

/// Subscribes `owner` to the auction network's events of one full-screen format (interstitial or rewarded), as
/// both the bid-matched strategy and the floor strategies' MAX side handle them: a load resets the owner's
/// `retry_attempt` and hands the ad to `loaded`; a failed load retries `load` with back-off in game time; a close
/// or show failure reports the end of the ad to the hub and loads the next one; a reward only sets the hub's
/// atomic flag. The revenue report is subscribed once for the whole process. `retry_attempt` is a member of
/// `owner`, and no handler runs once the owner is gone.
void SubscribeAuctionFullScreen(Component& owner, const std::shared_ptr<AuctionAdNetwork>& network, AdFormat format,
                                int& retry_attempt, std::function<void(const AdInfo&)> loaded,
                                const std::function<void()>& load);

}  // namespace tw
