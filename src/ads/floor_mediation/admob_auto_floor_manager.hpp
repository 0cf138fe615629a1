#pragma once

#include <memory>
#include <string>

#include "ads/floor_mediation/admob_floor_side.hpp"
#include "ads/mediation_strategy.hpp"

namespace tw {

/// AdMob's side of the automatic-floor strategy: per format a waterfall of the listed floors from the highest
/// down, then the high id, then the medium id, one load at a time; when all have failed it pauses and starts
/// again from the top. The hub shows a ready AdMob ad whatever MAX would pay, so no value is kept.
class AdmobAutoFloorManager : public AdmobFloorSide<AdmobWaterfallStrategy> {
 public:
  std::string_view TypeName() const override { return "AdmobAutoFloorManager"; }

  void Init(std::shared_ptr<DataAdmobAutoFloor> dataFA, std::shared_ptr<DataAdmobAutoFloor> dataRW,
            std::shared_ptr<DataAdmobAutoFloor> dataBN, float delayTime, float delayReload) override;
  bool GetFA() override;
  bool GetRW() override;
  bool ShowFAAd() override;
  bool ShowAdRW() override;
  void CallLoadFA() override;
  void CallLoadRW() override;

  std::shared_ptr<DataAdmobAutoFloor> listManualIDFA;
  std::shared_ptr<DataAdmobAutoFloor> listManualIDRW;
  float delayReload = 0;

 private:
  /// The unit at step `index` of `data`'s waterfall, or nothing to load now: no waterfall at all, or an exhausted
  /// one, which is reset and resumed by `again` after the reload pause.
  bool Step(const std::shared_ptr<DataAdmobAutoFloor>& data, int& index, const char* name,
            void (AdmobAutoFloorManager::*again)(), std::string& id);
};

}  // namespace tw
