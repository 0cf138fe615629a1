// What the bid-matched strategy does alike for interstitials and rewarded ads: the MAX format's set-up, the AdMob
// tier pick for a MAX price, the AdMob load, its reload after an ad ends, and the choice of the dearer ready ad.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/bid_mediation/tier_pick.hpp"
#include "ads/networks/auction_full_screen_events.hpp"
#include "platform/core/routine.hpp"

namespace tw {

const AdmobVsMaxMediationManager::AdmobFormat AdmobVsMaxMediationManager::kInterstitialAdmob{
    &AdmobVsMaxMediationManager::interstitialAdmob, &AdmobVsMaxMediationManager::listManualIDFA,
    &AdmobVsMaxMediationManager::benchmarkFA, &AdmobVsMaxMediationManager::valueFAAdmob};
const AdmobVsMaxMediationManager::AdmobFormat AdmobVsMaxMediationManager::kRewardedAdmob{
    &AdmobVsMaxMediationManager::rewardedAdmob, &AdmobVsMaxMediationManager::listManualIDRW,
    &AdmobVsMaxMediationManager::benchmarkRW, &AdmobVsMaxMediationManager::valueRWAdmob};

void AdmobVsMaxMediationManager::InitializeMaxFormat(AdFormat format, bool& subscribed, int& retryAttempt,
                                                     double& valueMax, LoadAdmobFn loadAdmob, LoadMaxFn loadMax) {
  auto network = Max();
  if (!network) return;
  if (!subscribed) {
    subscribed = true;
    // Every MAX load prices an AdMob load for the same format.
    SubscribeAuctionFullScreen(
        *this, network, format, retryAttempt,
        [this, &valueMax, loadAdmob](const AdInfo& info) {
          valueMax = info.revenue;
          (this->*loadAdmob)(info.revenue, false);
        },
        [this, loadMax] { (this->*loadMax)(); });
  }
  (this->*loadMax)();
}

std::string AdmobVsMaxMediationManager::PickAdmob(const AdmobFormat& format, double curV, bool withBenchmark) {
  const AdmobFullScreenSlot& slot = this->*format.slot;
  if (!isInit || slot.IsLoading() || slot.Ready() || slot.OnScreen()) return {};
  const double target = TierTarget(curV, valueAdd);
  const StructID* tier = withBenchmark ? PickTierWithBenchmark(this->*format.tiers, this->*format.benchmark, target)
                                       : PickTier(this->*format.tiers, target);
  if (!tier) return {};
  this->*format.value = tier->Value;
  return tier->Id;
}

// No timed retry after a failed load: the next MAX load or the end of the next AdMob ad tries again.
void AdmobVsMaxMediationManager::LoadAdmob(const AdmobFormat& format, double curV, bool withBenchmark) {
  AdmobFullScreenSlot& slot = this->*format.slot;
  if (!isInit || slot.IsLoading()) return;
  const std::string unit = PickAdmob(format, curV, withBenchmark);
  if (!unit.empty()) slot.Load(unit);
}

void AdmobVsMaxMediationManager::ReloadAdmob(const AdmobFormat& format) {
  AdmobFullScreenSlot& slot = this->*format.slot;
  if (!isInit || slot.IsLoading()) return;
  slot.SetLoading(true);
  // Real time: the game may be paused behind the ad, and the next ad should be on its way regardless.
  StartRoutine([](Handle<AdmobVsMaxMediationManager> self, const AdmobFormat& f) -> Routine {
    co_await WaitRealSeconds(0.3);
    if (!self) co_return;
    (self.Get()->*f.slot).Destroy();
    co_await WaitRealSeconds(0.1);
    if (!self) co_return;
    (self.Get()->*f.slot).SetLoading(false);
    self->LoadAdmob(f, self.Get()->*f.value / 1000.0, true);
  }(Handle<AdmobVsMaxMediationManager>(this), format));
}

bool AdmobVsMaxMediationManager::ShowDearer(AdsControl& hub, AdFormat format, const std::string& maxUnit, bool maxReady,
                                            double valueMax, const AdmobFormat& admob) {
  AdmobFullScreenSlot& slot = this->*admob.slot;
  const bool admobReady = isInit && slot.Ready();
  if (!maxReady && !admobReady) return false;
  hub.isShowingAds = true;
  // Both prices per impression: a tier's floor is per thousand impressions.
  if (maxReady && (!admobReady || valueMax > this->*admob.value / 1000.0)) {
    if (auto network = Max()) network->Show(format, maxUnit);
  } else {
    slot.Present(hub);
  }
  return true;
}

}  // namespace tw
