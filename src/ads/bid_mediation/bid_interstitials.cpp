// Interstitials of the bid-matched strategy: MAX keeps one loaded, each MAX load prices an AdMob load, and the
// dearer ready ad shows.

#include "ads/networks/ad_networks.hpp"
#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/firebase_event.hpp"
#include "ads/floor_mediation/load_delays.hpp"
#include "ads/floor_mediation/max_revenue_subscription.hpp"
#include "platform/core/log.hpp"
#include "platform/core/routine.hpp"

namespace tw {

void AdmobVsMaxMediationManager::InitializeInterstitialAds() {
  auto network = Max();
  if (!network) return;
  if (!interstitialSubscribed_) {
    interstitialSubscribed_ = true;
    auto& events = network->Events(AdFormat::Interstitial);
    events.Loaded.Add(this, &AdmobVsMaxMediationManager::OnInterstitialLoaded);
    events.LoadFailed.Add(this, &AdmobVsMaxMediationManager::OnInterstitialLoadFailed);
    events.DisplayFailed.Add(this, &AdmobVsMaxMediationManager::OnInterstitialDisplayFailed);
    events.Hidden.Add(this, &AdmobVsMaxMediationManager::OnInterstitialHidden);
    SubscribeMaxRevenueOnce(network, AdFormat::Interstitial);
  }
  LoadInterstitial();
}

void AdmobVsMaxMediationManager::LoadInterstitial() {
  if (auto network = Max()) network->Load(AdFormat::Interstitial, idFAMax);
}

void AdmobVsMaxMediationManager::OnInterstitialLoaded(const std::string&, const AdInfo& info) {
  interstitialRetryAttempt = 0;
  faValueMax = info.revenue;
  LoadInterstitialAdAdmob(info.revenue, false);
}

void AdmobVsMaxMediationManager::OnInterstitialLoadFailed(const std::string&, const AdError& error) {
  ++interstitialRetryAttempt;
  Log::Info("Interstitial failed to load with error code: " + error.code);
  Invoke("LoadInterstitial", BackoffSeconds(interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

void AdmobVsMaxMediationManager::OnInterstitialDisplayFailed(const std::string&, const AdError& error,
                                                             const AdInfo&) {
  Log::Info("Interstitial failed to display with error code: " + error.code);
  EndInterstitialMax();
}

void AdmobVsMaxMediationManager::OnInterstitialHidden(const std::string&, const AdInfo&) {
  Log::Info("Interstitial dismissed");
  EndInterstitialMax();
}

void AdmobVsMaxMediationManager::EndInterstitialMax() {
  AdsControl::ReportFullScreenAdEnded(true, [this] { LoadInterstitial(); });
}

bool AdmobVsMaxMediationManager::AdmobInterstitialBusy() const {
  return !isInit || isLoadingFAAdmob || (interstitialAd && (interstitialAd->CanShowAd() || interstitialAdOnScreen));
}

void AdmobVsMaxMediationManager::LoadInterstitialAdAdmob(double v, bool withBenchmark) {
  if (!isInit || isLoadingFAAdmob) return;
  const std::string unit = withBenchmark ? GetIDFAWithBenchmark(v) : GetIDFA(v);
  if (unit.empty()) return;
  auto network = UnitNetwork();
  if (!network) return;
  isLoadingFAAdmob = true;
  DestroyFAAdmob();
  Handle<AdmobVsMaxMediationManager> self(this);
  network->Load(AdFormat::Interstitial, unit, AdRequest{},
                [self](std::shared_ptr<UnitFullScreenAd> ad, const std::string& error) {
                  AdmobVsMaxMediationManager* manager = self.Get();
                  if (!manager) {
                    if (ad) ad->Destroy();
                    return;
                  }
                  manager->isLoadingFAAdmob = false;
                  // No timed retry: the next MAX load or the end of the next AdMob ad tries again.
                  if (!ad || !error.empty()) {
                    Log::Error("interstitial ad failed to load an ad with error : " + error);
                    return;
                  }
                  Log::Info("Interstitial ad loaded with response : " + ad->ResponseInfo());
                  manager->HoldInterstitial(std::move(ad));
                });
}

void AdmobVsMaxMediationManager::HoldInterstitial(std::shared_ptr<UnitFullScreenAd> ad) {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = std::move(ad);
  interstitialAdOnScreen = false;
  Handle<AdmobVsMaxMediationManager> self(this);
  interstitialAd->Paid.Add(self, [](const AdPaidValue& value) {
    const float revenue = static_cast<float>(value.value_micros) / 1000000.0f;
    FirebaseEvent::LogEventAdsImpresstion(kAdmobPlatform, "", "", revenue, "");
  });
  interstitialAd->ImpressionRecorded.Add(self, [] { Log::Info("Interstitial ad recorded an impression."); });
  interstitialAd->Clicked.Add(self, [] { Log::Info("Interstitial ad was clicked."); });
  interstitialAd->FullScreenContentOpened.Add(self, [] { Log::Info("Interstitial ad full screen content opened."); });
  interstitialAd->FullScreenContentClosed.Add(self, [self] {
    Log::Info("Interstitial ad full screen content closed.");
    if (AdmobVsMaxMediationManager* manager = self.Get()) manager->EndInterstitialAdmob();
  });
  interstitialAd->FullScreenContentFailed.Add(self, [self](const std::string& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + error);
    if (AdmobVsMaxMediationManager* manager = self.Get()) manager->EndInterstitialAdmob();
  });
}

void AdmobVsMaxMediationManager::EndInterstitialAdmob() {
  interstitialAdOnScreen = false;
  AdsControl::ReportFullScreenAdEnded(true, [this] { CalLoadInter(); });
}

void AdmobVsMaxMediationManager::CalLoadInter() {
  if (!isInit || isLoadingFAAdmob) return;
  isLoadingFAAdmob = true;
  // Real time: the game may be paused behind the ad, and the next ad should be on its way regardless.
  StartRoutine([](Handle<AdmobVsMaxMediationManager> self) -> Routine {
    co_await WaitRealSeconds(0.3);
    if (!self) co_return;
    self->DestroyFAAdmob();
    co_await WaitRealSeconds(0.1);
    if (!self) co_return;
    self->isLoadingFAAdmob = false;
    self->LoadInterstitialAdAdmob(self->valueFAAdmob / 1000.0, true);
  }(Handle<AdmobVsMaxMediationManager>(this)));
}

void AdmobVsMaxMediationManager::DestroyFAAdmob() {
  if (!interstitialAd) return;
  interstitialAd->Destroy();
  interstitialAd.reset();
  interstitialAdOnScreen = false;
}

bool AdmobVsMaxMediationManager::GetFA() {
  auto network = Max();
  if (initMax && network && network->IsReady(AdFormat::Interstitial, idFAMax)) return true;
  return interstitialAd && interstitialAd->CanShowAd();
}

bool AdmobVsMaxMediationManager::ShowForceAds() {
  AdsControl* hub = AdsControl::Instance();
  if (!hub || hub->isShowingAds) return false;
  auto network = Max();
  const bool maxReady = initMax && network && network->IsReady(AdFormat::Interstitial, idFAMax);
  const bool admobReady = interstitialAd && interstitialAd->CanShowAd();
  if (!maxReady && !admobReady) return false;
  hub->isShowingAds = true;
  // Both prices per impression: a tier's floor is per thousand impressions. Ties go to AdMob.
  const bool showMax = maxReady && (!admobReady || faValueMax > valueFAAdmob / 1000.0);
  if (showMax) {
    network->Show(AdFormat::Interstitial, idFAMax);
  } else {
    interstitialAdOnScreen = true;
    interstitialAd->Show();
  }
  return true;
}

}  // namespace tw
