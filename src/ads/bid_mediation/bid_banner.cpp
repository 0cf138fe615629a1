// The banner of the bid-matched strategy: the MAX banner when the remote banner type is 0, else the AdMob banner.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/networks/auction_banner.hpp"

namespace tw {

void AdmobVsMaxMediationManager::InitializeBannerAds() {
  if (auto network = Max()) CreateAuctionBanner(GetWorld(), network, idBNMax, isShowingBanner);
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
