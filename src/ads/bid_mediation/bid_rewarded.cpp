// Rewarded ads of the bid-matched strategy. A reward on either network only sets the hub's reward flag, which the
// hub pays out on its next frame; the end of a rewarded ad ends the placements' ad break and nothing else.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"

namespace tw {

void AdmobVsMaxMediationManager::InitializeRewardedAds() {
  InitializeMaxFormat(AdFormat::Rewarded, rewardedSubscribed_, rewardedRetryAttempt, rwValueMax,
                      &AdmobVsMaxMediationManager::LoadRewardedAdMob, &AdmobVsMaxMediationManager::LoadRewardedAd);
}

void AdmobVsMaxMediationManager::LoadRewardedAd() {
  if (auto network = Max()) network->Load(AdFormat::Rewarded, idRWMax);
}

bool AdmobVsMaxMediationManager::AdmobRewardedReady() const { return isInit && rewardedAdmob.Ready(); }

void AdmobVsMaxMediationManager::LoadRewardedAdMob(double x, bool withBenchmark) {
  LoadAdmob(kRewardedAdmob, x, withBenchmark);
}

void AdmobVsMaxMediationManager::CalLoadRW() { ReloadAdmob(kRewardedAdmob); }

void AdmobVsMaxMediationManager::DestroyRWAdmob() { rewardedAdmob.Destroy(); }

std::string AdmobVsMaxMediationManager::GetIDRW(double curV) { return PickAdmob(kRewardedAdmob, curV, false); }

std::string AdmobVsMaxMediationManager::GetIDRWWithBenchmark(double curV) {
  return PickAdmob(kRewardedAdmob, curV, true);
}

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
  return ShowDearer(*hub, AdFormat::Rewarded, idRWMax, maxReady, rwValueMax, kRewardedAdmob);
}

void AdmobVsMaxMediationManager::ShowRewardedAd() {
  auto network = Max();
  if (network && network->IsReady(AdFormat::Rewarded, idRWMax)) network->Show(AdFormat::Rewarded, idRWMax);
}

bool AdmobVsMaxMediationManager::ShowAdRW() { return rewardedAdmob.Show(true); }

}  // namespace tw
