#include "content/ads_native_content.hpp"

#include "ads/ads_control.hpp"
#include "ads/native_ads/native_admob_manager.hpp"
#include "content/ads_content.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/services/sim/sim_ad_network_b.hpp"
#include "platform/services/sim/sim_native_ads.hpp"

namespace tw::content {
namespace {

/// Native ads fill as the second network's other formats do in this run (demo draws, scripted fill or none).
std::shared_ptr<AdSimBehaviour> SharedBehaviour() {
  auto network = std::dynamic_pointer_cast<SimAdNetworkB>(UnitAdNetwork::Installed());
  if (!network) {
    Log::Error("ads: no second network installed; native ads load nothing");
    return AdSimBehaviour::NoFill();
  }
  return std::shared_ptr<AdSimBehaviour>(network, &network->Behaviour());
}

}  // namespace

void PlaceNativeAds(World& world, Node& hub_node, AdsControl& hub) {
  auto creatives = SimNativeAds::LoadCreatives(DefaultAdsSimPath().string());
  if (!creatives.error.empty()) Log::Error("ads: " + creatives.error + "; native ads show the built-in ad");
  auto service = std::make_shared<SimNativeAds>(SharedBehaviour(), std::move(creatives.creatives));
  service->Attach(world);
  SimNativeAds::Install(service);
  hub.nativeAdmobManager = Handle<NativeAdsSide>(hub_node.AddComponent<NativeAdmobManager>());
}

}  // namespace tw::content
