// Rewarded ads of the bid-matched strategy. A reward on either network only sets the hub's reward flag, which the
// hub pays out on its next frame; the end of a rewarded ad ends the placements' ad break and nothing else.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/networks/auction_full_screen_events.hpp"
#include "platform/core/routine.hpp"

namespace tw {

void AdmobVsMaxMediationManager::InitializeRewardedAds() {
  auto network = Max();
  if (!network) return;
  if (!rewardedSubscribed_) {
    rewardedSubscribed_ = true;
    SubscribeAuctionFullScreen(*this, network, AdFormat::Rewarded, rewardedRetryAttempt,
                               [this](const AdInfo& info) {
                                 rwValueMax = info.revenue;
                                 LoadRewardedAdMob(info.revenue, false);
                               },
                               [this] { LoadRewardedAd(); });
  }
  LoadRewardedAd();
}

void AdmobVsMaxMediationManager::LoadRewardedAd() {
  if (auto network = Max()) network->Load(AdFormat::Rewarded, idRWMax);
}

bool AdmobVsMaxMediationManager::AdmobRewardedBusy() const {
  return !isInit || rewardedAdmob.IsLoading() || rewardedAdmob.Ready() || rewardedAdmob.OnScreen();
}

bool AdmobVsMaxMediationManager::AdmobRewardedReady() const { return isInit && rewardedAdmob.Ready(); }

// No timed retry after a failed load: the next MAX load or the end of the next AdMob ad tries again.
void AdmobVsMaxMediationManager::LoadRewardedAdMob(double x, bool withBenchmark) {
  if (!isInit || rewardedAdmob.IsLoading()) return;
  const std::string unit = withBenchmark ? GetIDRWWithBenchmark(x) : GetIDRW(x);
  if (!unit.empty()) rewardedAdmob.Load(unit);
}

void AdmobVsMaxMediationManager::CalLoadRW() {
  if (!isInit || rewardedAdmob.IsLoading()) return;
  rewardedAdmob.SetLoading(true);
  StartRoutine([](Handle<AdmobVsMaxMediationManager> self) -> Routine {
    co_await WaitRealSeconds(0.3);
    if (!self) co_return;
    self->DestroyRWAdmob();
    co_await WaitRealSeconds(0.1);
    if (!self) co_return;
    self->rewardedAdmob.SetLoading(false);
    self->LoadRewardedAdMob(self->valueRWAdmob / 1000.0, true);
  }(Handle<AdmobVsMaxMediationManager>(this)));
}

void AdmobVsMaxMediationManager::DestroyRWAdmob() { rewardedAdmob.Destroy(); }

bool AdmobVsMaxMediationManager::CheckRewardReady() {
  auto network = Max();
  if (network && network->IsReady(AdFormat::Rewarded, idRWMax)) return true;
  return AdmobRewardedReady();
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
    rewardedAdmob.Present(*hub);
  }
  return true;
}

void AdmobVsMaxMediationManager::ShowRewardedAd() {
  auto network = Max();
  if (network && network->IsReady(AdFormat::Rewarded, idRWMax)) network->Show(AdFormat::Rewarded, idRWMax);
}

bool AdmobVsMaxMediationManager::ShowAdRW() { return rewardedAdmob.Show(true); }

}  // namespace tw
