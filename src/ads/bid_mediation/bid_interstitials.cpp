// Interstitials of the bid-matched strategy: MAX keeps one loaded, each MAX load prices an AdMob load, and the
// dearer ready ad shows.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/networks/auction_full_screen_events.hpp"
#include "platform/core/routine.hpp"

namespace tw {

void AdmobVsMaxMediationManager::InitializeInterstitialAds() {
  auto network = Max();
  if (!network) return;
  if (!interstitialSubscribed_) {
    interstitialSubscribed_ = true;
    SubscribeAuctionFullScreen(*this, network, AdFormat::Interstitial, interstitialRetryAttempt,
                               [this](const AdInfo& info) {
                                 faValueMax = info.revenue;
                                 LoadInterstitialAdAdmob(info.revenue, false);
                               },
                               [this] { LoadInterstitial(); });
  }
  LoadInterstitial();
}

void AdmobVsMaxMediationManager::LoadInterstitial() {
  if (auto network = Max()) network->Load(AdFormat::Interstitial, idFAMax);
}

bool AdmobVsMaxMediationManager::AdmobInterstitialBusy() const {
  return !isInit || interstitialAdmob.IsLoading() || interstitialAdmob.Ready() || interstitialAdmob.OnScreen();
}

// No timed retry after a failed load: the next MAX load or the end of the next AdMob ad tries again.
void AdmobVsMaxMediationManager::LoadInterstitialAdAdmob(double v, bool withBenchmark) {
  if (!isInit || interstitialAdmob.IsLoading()) return;
  const std::string unit = withBenchmark ? GetIDFAWithBenchmark(v) : GetIDFA(v);
  if (!unit.empty()) interstitialAdmob.Load(unit);
}

void AdmobVsMaxMediationManager::CalLoadInter() {
  if (!isInit || interstitialAdmob.IsLoading()) return;
  interstitialAdmob.SetLoading(true);
  // Real time: the game may be paused behind the ad, and the next ad should be on its way regardless.
  StartRoutine([](Handle<AdmobVsMaxMediationManager> self) -> Routine {
    co_await WaitRealSeconds(0.3);
    if (!self) co_return;
    self->DestroyFAAdmob();
    co_await WaitRealSeconds(0.1);
    if (!self) co_return;
    self->interstitialAdmob.SetLoading(false);
    self->LoadInterstitialAdAdmob(self->valueFAAdmob / 1000.0, true);
  }(Handle<AdmobVsMaxMediationManager>(this)));
}

void AdmobVsMaxMediationManager::DestroyFAAdmob() { interstitialAdmob.Destroy(); }

bool AdmobVsMaxMediationManager::GetFA() {
  auto network = Max();
  if (initMax && network && network->IsReady(AdFormat::Interstitial, idFAMax)) return true;
  return interstitialAdmob.Ready();
}

bool AdmobVsMaxMediationManager::ShowForceAds() {
  AdsControl* hub = AdsControl::Instance();
  if (!hub || hub->isShowingAds) return false;
  auto network = Max();
  const bool maxReady = initMax && network && network->IsReady(AdFormat::Interstitial, idFAMax);
  const bool admobReady = interstitialAdmob.Ready();
  if (!maxReady && !admobReady) return false;
  hub->isShowingAds = true;
  // Both prices per impression: a tier's floor is per thousand impressions. Ties go to AdMob.
  if (maxReady && (!admobReady || faValueMax > valueFAAdmob / 1000.0)) {
    network->Show(AdFormat::Interstitial, idFAMax);
  } else {
    interstitialAdmob.Present(*hub);
  }
  return true;
}

}  // namespace tw
