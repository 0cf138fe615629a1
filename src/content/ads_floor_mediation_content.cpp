/*
 * Creates the four floor-mediation components on the hub's own node and stores each in the hub as
 * a handle to its role's interface. The concrete classes are named only here, so replacing one
 * means changing its line and its include.
 */
#include "content/ads_floor_mediation_content.hpp"

#include "ads/ads_control.hpp"
#include "ads/floor_mediation/admob_auto_floor_manager.hpp"
#include "ads/floor_mediation/admob_banner.hpp"
#include "ads/floor_mediation/admob_manual_manager.hpp"
#include "ads/floor_mediation/max_mediation.hpp"
#include "platform/core/node.hpp"

namespace tw::content {

void PlaceFloorMediation(World&, Node& hub_node, AdsControl& hub) {
  hub.maxMediation = Handle<MaxSideStrategy>(hub_node.AddComponent<MaxMediation>());
  hub.admobManualManager = Handle<AdmobFloorListStrategy>(hub_node.AddComponent<AdmobManualManager>());
  hub.admobAutoFloorManager = Handle<AdmobWaterfallStrategy>(hub_node.AddComponent<AdmobAutoFloorManager>());
  hub.admobBanner = Handle<AdmobBannerSide>(hub_node.AddComponent<AdmobBanner>());
}

}  // namespace tw::content
