// The banner of the bid-matched strategy: the MAX banner when the remote banner type is 0, else the AdMob banner.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/floor_mediation/max_revenue_subscription.hpp"

namespace tw {

void AdmobVsMaxMediationManager::InitializeBannerAds() {
  auto network = Max();
  if (!network) return;
  if (!bannerSubscribed_) {
    bannerSubscribed_ = true;
    SubscribeMaxRevenueOnce(network, AdFormat::Banner);
  }
  network->CreateBanner(idBNMax, "top_right");
  network->SetBannerExtraParameter(idBNMax, "adaptive_baner", "true");
  // A show asked for before the SDK had started must not be lost when the banner appears.
  if (isShowingBanner) {
    network->ShowBanner(idBNMax);
  } else {
    network->HideBanner(idBNMax);
  }
}

void AdmobVsMaxMediationManager::ShowBanner() {
  if (isShowingBanner) return;
  isShowingBanner = true;
  AdsControl* hub = AdsControl::Instance();
  if (hub && hub->banner_type != 0) {
    if (AdmobBannerSide* banner = hub->admobBanner.Get()) banner->ShowAdmobBanner();
  } else if (auto network = Max()) {
    network->ShowBanner(idBNMax);
  }
}

void AdmobVsMaxMediationManager::HiddenBanner() {
  if (!isShowingBanner) return;
  isShowingBanner = false;
  AdsControl* hub = AdsControl::Instance();
  if (hub && hub->banner_type != 0) {
    if (AdmobBannerSide* banner = hub->admobBanner.Get()) banner->HiddenAdmobBanner();
  } else if (auto network = Max()) {
    network->HideBanner(idBNMax);
  }
}

}  // namespace tw
