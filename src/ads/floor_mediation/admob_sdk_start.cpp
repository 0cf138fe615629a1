/*
 * Requests the AdMob start for a floor strategy and, on completion, runs the strategy's first
 * loads before dealing with the banner.
 */
#include "ads/floor_mediation/admob_sdk_start.hpp"

#include "ads/ads_control.hpp"
#include "ads/networks/ad_networks.hpp"
#include "platform/core/world.hpp"
#include "platform/services/unit_ad_network.hpp"

namespace tw {

bool StartAdmobForFloors(Component& owner, std::function<void()> loads) {
  auto network = UnitNetwork(owner.GetWorld().Services());
  if (!network) return false;
  network->Initialize([guard = Handle<Component>(&owner), loads = std::move(loads)] {
    // Completion may come after the owner is destroyed, and loads refers to that owner, so the
    // handle is checked first.
    if (!guard) return;
    loads();
    AdsControl* hub = AdsControl::Instance();
    if (!hub || hub->banner_type != 1) return;
    if (AdmobBannerSide* banner = hub->admobBanner.Get()) banner->LoadBannerAdMob();
    hub->isCanShowBanner = true;
  });
  // Says that the start was requested, not that it has completed.
  return true;
}

}  // namespace tw
