#include "ads/floor_mediation/admob_auto_floor_manager.hpp"

#include "ads/floor_mediation/admob_sdk_start.hpp"
#include "ads/floor_mediation/load_delays.hpp"

namespace tw {
namespace {

void SortWaterfall(const std::shared_ptr<DataAdmobAutoFloor>& data) {
  if (data && !data->ListManualID.empty()) SortByValue(data->ListManualID);
}

}  // namespace

AdmobAutoFloorManager::AdmobAutoFloorManager()
    : interstitial_(AdFormat::Interstitial, *this,
                    FloorWalkStep(*this, indexInList, delayTime, "CallLoadFA", [this] { CallLoadFA(); }),
                    [this] { CallLoadFA(); }),
      rewarded_(AdFormat::Rewarded, *this,
                FloorWalkStep(*this, indexInListRW, delayTime, "CallLoadRW", [this] { CallLoadRW(); }),
                [this] { CallLoadRW(); }) {}

void AdmobAutoFloorManager::Init(std::shared_ptr<DataAdmobAutoFloor> dataFA, std::shared_ptr<DataAdmobAutoFloor> dataRW,
                                 std::shared_ptr<DataAdmobAutoFloor>, float delay, float reload) {
  listManualIDFA = std::move(dataFA);
  delayTime = FloorStepDelay(delay);
  delayReload = WaterfallReloadDelay(reload);
  SortWaterfall(listManualIDFA);
  listManualIDRW = std::move(dataRW);
  SortWaterfall(listManualIDRW);
  InitAdmobSDK();
}

void AdmobAutoFloorManager::InitAdmobSDK() {
  if (initAdmob) return;
  initAdmob = StartAdmobForFloors(*this, [this] {
    isInit = true;
    CallLoadFA();
    CallLoadRW();
  });
}

bool AdmobAutoFloorManager::Step(const std::shared_ptr<DataAdmobAutoFloor>& data, int& index, const char* name,
                                 void (AdmobAutoFloorManager::*again)(), std::string& id) {
  if (!data) return false;
  const int n = static_cast<int>(data->ListManualID.size());
  if (n == 0 && data->IdHi.empty() && data->IdMe.empty()) return false;
  if (index >= n + 2 || index < 0) {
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
  if (Step(listManualIDFA, indexInList, "CallLoadFA", &AdmobAutoFloorManager::CallLoadFA, id)) LoadInterstitialAdAdmob(id);
}

void AdmobAutoFloorManager::CallLoadRW() {
  std::string id;
  if (Step(listManualIDRW, indexInListRW, "CallLoadRW", &AdmobAutoFloorManager::CallLoadRW, id)) LoadRewardedAd(id);
}

void AdmobAutoFloorManager::LoadInterstitialAdAdmob(const std::string& id) {
  if (isInit) interstitial_.Load(id);
}

void AdmobAutoFloorManager::LoadRewardedAd(const std::string& id) {
  if (isInit) rewarded_.Load(id);
}

bool AdmobAutoFloorManager::GetFA() { return initAdmob && isInit && interstitial_.Ready(); }

bool AdmobAutoFloorManager::GetRW() { return initAdmob && isInit && rewarded_.Ready(); }

bool AdmobAutoFloorManager::ShowFAAd() { return interstitial_.Show(true); }

bool AdmobAutoFloorManager::ShowAdRW() { return rewarded_.Show(false); }

}  // namespace tw
