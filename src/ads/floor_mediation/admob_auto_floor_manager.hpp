#pragma once

#include <memory>
#include <string>

#include "ads/networks/admob_full_screen_slot.hpp"
#include "ads/mediation_strategy.hpp"

namespace tw {

/// AdMob's side of the automatic-floor strategy: per format a waterfall of the listed floors from the highest
/// down, then the high id, then the medium id, one load at a time; when all have failed it pauses and starts
/// again from the top. The hub shows a ready AdMob ad whatever MAX would pay, so no value is kept.
class AdmobAutoFloorManager : public AdmobWaterfallStrategy {
 public:
  AdmobAutoFloorManager();
  std::string_view TypeName() const override { return "AdmobAutoFloorManager"; }

  void Init(std::shared_ptr<DataAdmobAutoFloor> dataFA, std::shared_ptr<DataAdmobAutoFloor> dataRW,
            std::shared_ptr<DataAdmobAutoFloor> dataBN, float delayTime, float delayReload) override;
  void InitAdmobSDK();
  bool GetFA() override;
  bool GetRW() override;
  bool ShowFAAd() override;
  bool ShowAdRW() override;
  void CallLoadFA();
  void CallLoadRW();
  void LoadInterstitialAdAdmob(const std::string& id);
  void LoadRewardedAd(const std::string& id);

  bool isInit = false;
  bool initAdmob = false;
  std::shared_ptr<DataAdmobAutoFloor> listManualIDFA;
  std::shared_ptr<DataAdmobAutoFloor> listManualIDRW;
  float delayTime = 2;
  float delayReload = 0;
  int indexInList = 0;
  int indexInListRW = 0;

 private:
  /// The unit at step `index` of `data`'s waterfall, or nothing to load now: no waterfall at all, or an exhausted
  /// one, which is reset and resumed by `again` after the reload pause.
  bool Step(const std::shared_ptr<DataAdmobAutoFloor>& data, int& index, const char* name, void (AdmobAutoFloorManager::*again)(),
            std::string& id);

  AdmobFullScreenSlot interstitial_;
  AdmobFullScreenSlot rewarded_;
};

}  // namespace tw
