/*
 * Creates the native-ad component on the hub's node and stores it behind the interface the hub
 * expects.
 */
#include "content/ads_native_content.hpp"

#include "ads/ads_control.hpp"
#include "ads/native_ads/native_admob_manager.hpp"
#include "platform/core/node.hpp"

namespace tw::content {

void PlaceNativeAds(Node& hub_node, AdsControl& hub) {
  hub.nativeAdmobManager = Handle<NativeAdsSide>(hub_node.AddComponent<NativeAdmobManager>());
}

}  // namespace tw::content
