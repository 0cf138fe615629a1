/*
 * Walks two independent AdMob waterfalls, one for interstitials and one for rewarded ads, asking
 * for one unit at a time. Init stores and sorts the data before starting the SDK, whose completion
 * makes the first CallLoadFA and CallLoadRW. Each of these asks Step for the unit at the current
 * index; the load result then moves that index in the base class and calls again.
 */
#include "ads/floor_mediation/admob_auto_floor_manager.hpp"

#include "ads/floor_mediation/load_delays.hpp"

namespace tw {
namespace {

// Sorting happens in place in the shared data. Step reads the list from its end, so it relies on
// ascending values.
void SortWaterfall(const std::shared_ptr<DataAdmobAutoFloor>& data) {
  if (data && !data->ListManualID.empty()) SortByValue(data->ListManualID);
}

}  // namespace

void AdmobAutoFloorManager::Init(std::shared_ptr<DataAdmobAutoFloor> dataFA, std::shared_ptr<DataAdmobAutoFloor> dataRW,
                                 std::shared_ptr<DataAdmobAutoFloor>, float delay, float reload) {
  listManualIDFA = std::move(dataFA);
  delayTime = FloorStepDelay(delay);
  delayReload = WaterfallReloadDelay(reload);
  SortWaterfall(listManualIDFA);
  listManualIDRW = std::move(dataRW);
  SortWaterfall(listManualIDRW);
  // Comes last because the SDK's completion starts loads that read the lists and delays set above.
  InitAdmobSDK();
}

// The index runs from 0 to n + 1. With three listed floors, 0, 1 and 2 give list entries 2, 1 and
// 0, 3 gives IdHi, 4 gives IdMe, and 5 ends the round.
bool AdmobAutoFloorManager::Step(const std::shared_ptr<DataAdmobAutoFloor>& data, int& index, const char* name,
                                 void (AdmobAutoFloorManager::*again)(), std::string& id) {
  if (!data) return false;
  const int n = static_cast<int>(data->ListManualID.size());
  // With no unit at all, no retry is scheduled; otherwise the walk would restart forever without a
  // request to make.
  if (n == 0 && data->IdHi.empty() && data->IdMe.empty()) return false;
  if (index >= n + 2 || index < 0) {
    // The index is reset before the pause, so the resumed call begins at the highest floor. A
    // negative index takes the same path and never reaches the list.
    index = 0;
    Invoke(name, delayReload, [this, again] { (this->*again)(); });
    return false;
  }
  if (index < n) {
    id = data->ListManualID[n - 1 - index].Id;
  } else {
    // Empty high or medium ids are asked for too: the SDK fails them and the walk moves on.
    id = index == n ? data->IdHi : data->IdMe;
  }
  return true;
}

void AdmobAutoFloorManager::CallLoadFA() {
  std::string id;
  if (Step(listManualIDFA, indexInList, "CallLoadFA", &AdmobAutoFloorManager::CallLoadFA, id))
    LoadInterstitialAdAdmob(id);
}

void AdmobAutoFloorManager::CallLoadRW() {
  std::string id;
  if (Step(listManualIDRW, indexInListRW, "CallLoadRW", &AdmobAutoFloorManager::CallLoadRW, id)) LoadRewardedAd(id);
}

bool AdmobAutoFloorManager::GetFA() { return InterstitialReady(); }

bool AdmobAutoFloorManager::GetRW() { return RewardedReady(); }

bool AdmobAutoFloorManager::ShowFAAd() { return interstitial_.Show(true); }

bool AdmobAutoFloorManager::ShowAdRW() { return rewarded_.Show(false); }

}  // namespace tw
