/*
 * Adds the strategy component to the hub's node and gives the hub a handle typed by the strategy
 * interface, not by this concrete manager.
 */
#include "content/ads_bid_mediation_content.hpp"

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "platform/core/node.hpp"

namespace tw::content {

void PlaceBidMediation(World& /*world*/, Node& hub_node, AdsControl& hub) {
  auto* strategy = hub_node.AddComponent<AdmobVsMaxMediationManager>();
  hub.admobVsMaxMediationManager = Handle<BidMediationStrategy>(strategy);
}

}  // namespace tw::content
