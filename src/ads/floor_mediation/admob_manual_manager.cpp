/*
 * Walks a list of priced AdMob units for each full-screen format and tells the hub what a ready ad
 * is worth. Tier picks the unit and records its value just before the load is requested, and GetFA
 * or GetRW returns that value once the ad is ready, or -1 when none is.
 */
#include "ads/floor_mediation/admob_manual_manager.hpp"

#include "ads/floor_mediation/load_delays.hpp"

namespace tw {

void AdmobManualManager::Init(StructIDList dataFA, StructIDList dataRW, StructIDList, float delay) {
  listManualIDFA = std::move(dataFA);
  delayTime = FloorStepDelay(delay);
  // Tier counts back from the end, so the list must be in ascending order before the SDK start
  // triggers the first load.
  if (listManualIDFA && !listManualIDFA->empty()) SortByValue(*listManualIDFA);
  listManualIDRW = std::move(dataRW);
  if (listManualIDRW && !listManualIDRW->empty()) SortByValue(*listManualIDRW);
  InitAdmobSDK();
}

const StructID* AdmobManualManager::Tier(const StructIDList& list, int& index, double& value) {
  if (!list || list->empty()) return nullptr;
  const int count = static_cast<int>(list->size());
  // Past the lowest tier the walk wraps at once. With three tiers, indexes 0, 1 and 2 read entries
  // 2, 1 and 0, and 3 becomes 0 again.
  if (index >= count || index < 0) index = 0;
  const StructID& tier = (*list)[count - 1 - index];
  // Floors are per thousand impressions, so 2500 becomes 2.5 per impression.
  value = static_cast<double>(tier.Value / 1000.0f);
  return &tier;
}

void AdmobManualManager::CallLoadFA() {
  if (const StructID* tier = Tier(listManualIDFA, indexInList, valueFA)) LoadInterstitialAdAdmob(tier->Id);
}

void AdmobManualManager::CallLoadRW() {
  if (const StructID* tier = Tier(listManualIDRW, indexInListRW, valueRW)) LoadRewardedAd(tier->Id);
}

double AdmobManualManager::GetFA() { return InterstitialReady() ? valueFA : -1; }

double AdmobManualManager::GetRW() { return RewardedReady() ? valueRW : -1; }

bool AdmobManualManager::ShowFAAd() { return interstitial_.Show(true); }

bool AdmobManualManager::ShowAdRW() { return rewarded_.Show(true); }

}  // namespace tw
