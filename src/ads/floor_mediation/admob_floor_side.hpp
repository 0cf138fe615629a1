#pragma once

#include <string>

#include "ads/floor_mediation/admob_sdk_start.hpp"
#include "ads/networks/admob_full_screen_slot.hpp"

namespace tw {

/// What the AdMob side of both floor strategies shares: the AdMob start, and per format a slot whose load results
/// step the strategy's walk (a fill back to the top, a failure one step down after `delayTime`). The strategy
/// says which unit each step loads (`CallLoadFA`, `CallLoadRW`) and what a ready ad is worth to the hub.
template <class Strategy>
class AdmobFloorSide : public Strategy {
 public:
  /// Starts the AdMob SDK once; when it has started, the first load of each format follows.
  void InitAdmobSDK() {
    if (initAdmob) return;
    initAdmob = StartAdmobForFloors(*this, [this] {
      isInit = true;
      CallLoadFA();
      CallLoadRW();
    });
  }
  virtual void CallLoadFA() = 0;
  virtual void CallLoadRW() = 0;
  void LoadInterstitialAdAdmob(const std::string& id) {
    if (isInit) interstitial_.Load(id);
  }
  void LoadRewardedAd(const std::string& id) {
    if (isInit) rewarded_.Load(id);
  }

  bool isInit = false;
  bool initAdmob = false;
  float delayTime = 2;
  int indexInList = 0;
  int indexInListRW = 0;

 protected:
  AdmobFloorSide()
      : interstitial_(AdFormat::Interstitial, *this,
                      FloorWalkStep(*this, indexInList, delayTime, "CallLoadFA", [this] { CallLoadFA(); }),
                      [this] { CallLoadFA(); }),
        rewarded_(AdFormat::Rewarded, *this,
                  FloorWalkStep(*this, indexInListRW, delayTime, "CallLoadRW", [this] { CallLoadRW(); }),
                  [this] { CallLoadRW(); }) {}

  bool InterstitialReady() const { return initAdmob && isInit && interstitial_.Ready(); }
  bool RewardedReady() const { return initAdmob && isInit && rewarded_.Ready(); }

  AdmobFullScreenSlot interstitial_;
  AdmobFullScreenSlot rewarded_;
};

}  // namespace tw
