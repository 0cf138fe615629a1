// Rewarded ads of the bid-matched strategy. A reward on either network only sets the hub's reward flag, which the
// hub pays out on its next frame; the end of a rewarded ad ends the placements' ad break and nothing else.

#include "ads/networks/ad_networks.hpp"
#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/firebase_event.hpp"
#include "ads/floor_mediation/load_delays.hpp"
#include "ads/floor_mediation/max_revenue_subscription.hpp"
#include "platform/core/log.hpp"
#include "platform/core/routine.hpp"

namespace tw {

void AdmobVsMaxMediationManager::InitializeRewardedAds() {
  auto network = Max();
  if (!network) return;
  if (!rewardedSubscribed_) {
    rewardedSubscribed_ = true;
    auto& events = network->Events(AdFormat::Rewarded);
    events.Loaded.Add(this, &AdmobVsMaxMediationManager::OnRewardedLoaded);
    events.LoadFailed.Add(this, &AdmobVsMaxMediationManager::OnRewardedLoadFailed);
    events.DisplayFailed.Add(this, &AdmobVsMaxMediationManager::OnRewardedDisplayFailed);
    events.Displayed.Add(this, &AdmobVsMaxMediationManager::OnRewardedDisplayed);
    events.Clicked.Add(this, &AdmobVsMaxMediationManager::OnRewardedClicked);
    events.Hidden.Add(this, &AdmobVsMaxMediationManager::OnRewardedHidden);
    events.RewardReceived.Add(this, &AdmobVsMaxMediationManager::OnRewardReceived);
    SubscribeMaxRevenueOnce(network, AdFormat::Rewarded);
  }
  LoadRewardedAd();
}

void AdmobVsMaxMediationManager::LoadRewardedAd() {
  if (auto network = Max()) network->Load(AdFormat::Rewarded, idRWMax);
}

void AdmobVsMaxMediationManager::OnRewardedLoaded(const std::string&, const AdInfo& info) {
  Log::Info("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
  rwValueMax = info.revenue;
  LoadRewardedAdMob(info.revenue, false);
}

void AdmobVsMaxMediationManager::OnRewardedLoadFailed(const std::string&, const AdError& error) {
  ++rewardedRetryAttempt;
  Log::Info("Rewarded ad failed to load with error code: " + error.code);
  Invoke("LoadRewardedAd", BackoffSeconds(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

void AdmobVsMaxMediationManager::OnRewardedDisplayFailed(const std::string&, const AdError& error,
                                                         const AdInfo&) {
  Log::Info("Rewarded ad failed to display with error code: " + error.code);
  EndRewardedMax();
}

void AdmobVsMaxMediationManager::OnRewardedDisplayed(const std::string&, const AdInfo&) {
  Log::Info("Rewarded ad displayed");
}

void AdmobVsMaxMediationManager::OnRewardedClicked(const std::string&, const AdInfo&) {
  Log::Info("Rewarded ad clicked");
}

void AdmobVsMaxMediationManager::OnRewardedHidden(const std::string&, const AdInfo&) {
  Log::Info("Rewarded ad dismissed");
  EndRewardedMax();
}

// Raised on the SDK's own thread: only the hub's atomic flag is touched.
void AdmobVsMaxMediationManager::OnRewardReceived(const std::string&, const AdInfo&) {
  if (AdsControl* hub = AdsControl::Instance()) hub->isGetReward = true;
}

void AdmobVsMaxMediationManager::EndRewardedMax() {
  AdsControl::ReportFullScreenAdEnded(false, [this] { LoadRewardedAd(); });
}

bool AdmobVsMaxMediationManager::AdmobRewardedBusy() const {
  return !isInit || isLoadingRWAdmob || (_rewardedAd && (_rewardedAd->CanShowAd() || rewardedAdOnScreen));
}

bool AdmobVsMaxMediationManager::AdmobRewardedReady() const { return isInit && _rewardedAd && _rewardedAd->CanShowAd(); }

void AdmobVsMaxMediationManager::LoadRewardedAdMob(double x, bool withBenchmark) {
  if (!isInit || isLoadingRWAdmob) return;
  const std::string unit = withBenchmark ? GetIDRWWithBenchmark(x) : GetIDRW(x);
  if (unit.empty()) return;
  auto network = UnitNetwork();
  if (!network) return;
  isLoadingRWAdmob = true;
  DestroyRWAdmob();
  Log::Info("Loading the rewarded ad.");
  Handle<AdmobVsMaxMediationManager> self(this);
  network->Load(AdFormat::Rewarded, unit, AdRequest{},
                [self](std::shared_ptr<UnitFullScreenAd> ad, const std::string& error) {
                  AdmobVsMaxMediationManager* manager = self.Get();
                  if (!manager) {
                    if (ad) ad->Destroy();
                    return;
                  }
                  manager->isLoadingRWAdmob = false;
                  // No timed retry: the next MAX load or the end of the next AdMob ad tries again.
                  if (!ad || !error.empty()) {
                    Log::Error("Rewarded ad failed to load an ad with error : " + error);
                    return;
                  }
                  Log::Info("Rewarded ad loaded with response : " + ad->ResponseInfo());
                  manager->HoldRewarded(std::move(ad));
                });
}

void AdmobVsMaxMediationManager::HoldRewarded(std::shared_ptr<UnitFullScreenAd> ad) {
  if (_rewardedAd) _rewardedAd->Destroy();
  _rewardedAd = std::move(ad);
  rewardedAdOnScreen = false;
  Handle<AdmobVsMaxMediationManager> self(this);
  _rewardedAd->Paid.Add(self, [](const AdPaidValue& value) {
    const float revenue = static_cast<float>(value.value_micros) / 1000000.0f;
    FirebaseEvent::LogEventAdsImpresstion(kAdmobPlatform, "", "", revenue, "");
  });
  _rewardedAd->ImpressionRecorded.Add(self, [] { Log::Info("Rewarded ad recorded an impression."); });
  _rewardedAd->Clicked.Add(self, [] { Log::Info("Rewarded ad was clicked."); });
  _rewardedAd->FullScreenContentOpened.Add(self, [] { Log::Info("Rewarded ad full screen content opened."); });
  _rewardedAd->FullScreenContentClosed.Add(self, [self] {
    Log::Info("Rewarded ad full screen content closed.");
    if (AdmobVsMaxMediationManager* manager = self.Get()) manager->EndRewardedAdmob();
  });
  _rewardedAd->FullScreenContentFailed.Add(self, [self](const std::string& error) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + error);
    if (AdmobVsMaxMediationManager* manager = self.Get()) manager->EndRewardedAdmob();
  });
}

void AdmobVsMaxMediationManager::EndRewardedAdmob() {
  rewardedAdOnScreen = false;
  AdsControl::ReportFullScreenAdEnded(false, [this] { CalLoadRW(); });
}

void AdmobVsMaxMediationManager::CalLoadRW() {
  if (!isInit || isLoadingRWAdmob) return;
  isLoadingRWAdmob = true;
  StartRoutine([](Handle<AdmobVsMaxMediationManager> self) -> Routine {
    co_await WaitRealSeconds(0.3);
    if (!self) co_return;
    self->DestroyRWAdmob();
    co_await WaitRealSeconds(0.1);
    if (!self) co_return;
    self->isLoadingRWAdmob = false;
    self->LoadRewardedAdMob(self->valueRWAdmob / 1000.0, true);
  }(Handle<AdmobVsMaxMediationManager>(this)));
}

void AdmobVsMaxMediationManager::DestroyRWAdmob() {
  if (!_rewardedAd) return;
  _rewardedAd->Destroy();
  _rewardedAd.reset();
  rewardedAdOnScreen = false;
}

bool AdmobVsMaxMediationManager::CheckRewardReady() {
  auto network = Max();
  if (network && network->IsReady(AdFormat::Rewarded, idRWMax)) return true;
  return AdmobRewardedReady();
}

void AdmobVsMaxMediationManager::ShowAdmobRewarded(AdsControl& hub) {
  rewardedAdOnScreen = true;
  // The reward callback may run on the SDK's own thread: it only sets the atomic flag.
  _rewardedAd->Show([reward_hub = Handle<AdsControl>(&hub)] {
    if (AdsControl* h = reward_hub.Get()) h->isGetReward = true;
  });
}

bool AdmobVsMaxMediationManager::ShowRewarded() {
  AdsControl* hub = AdsControl::Instance();
  if (!hub) return false;
  auto network = Max();
  const bool maxReady = network && network->IsReady(AdFormat::Rewarded, idRWMax);
  const bool admobReady = AdmobRewardedReady();
  if (!maxReady && !admobReady) return false;
  hub->isShowingAds = true;
  // Both prices per impression: a tier's floor is per thousand impressions. Ties go to AdMob.
  if (maxReady && (!admobReady || rwValueMax > valueRWAdmob / 1000.0)) {
    network->Show(AdFormat::Rewarded, idRWMax);
  } else {
    ShowAdmobRewarded(*hub);
  }
  return true;
}

void AdmobVsMaxMediationManager::ShowRewardedAd() {
  auto network = Max();
  if (network && network->IsReady(AdFormat::Rewarded, idRWMax)) network->Show(AdFormat::Rewarded, idRWMax);
}

bool AdmobVsMaxMediationManager::ShowAdRW() {
  AdsControl* hub = AdsControl::Instance();
  if (!hub || hub->isShowingAds) return false;
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
    Log::Error("RW ad is not ready yet.");
    return false;
  }
  Log::Info("Showing Rw ad.");
  hub->isShowingAds = true;
  ShowAdmobRewarded(*hub);
  return true;
}

}  // namespace tw
