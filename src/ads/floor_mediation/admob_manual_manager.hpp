#pragma once

#include <string>

#include "ads/floor_mediation/admob_floor_side.hpp"
#include "ads/mediation_strategy.hpp"

namespace tw {

/// AdMob's side of the floor-list strategy: per format a list of units with floors, walked from the highest
/// floor down one load at a time, keeping at most one ad. The value of a held ad is the floor of the tier that
/// loaded it, per impression, which the hub weighs against the MAX side's reported revenue.
class AdmobManualManager : public AdmobFloorSide<AdmobFloorListStrategy> {
 public:
  std::string_view TypeName() const override { return "AdmobManualManager"; }

  void Init(StructIDList dataFA, StructIDList dataRW, StructIDList dataBN, float delayTime) override;
  double GetFA() override;
  double GetRW() override;
  bool ShowFAAd() override;
  bool ShowAdRW() override;
  void CallLoadFA() override;
  void CallLoadRW() override;

  StructIDList listManualIDFA;
  StructIDList listManualIDRW;
  double valueFA = -1;
  double valueRW = -1;

 private:
  /// The tier at `index` steps from the top of `list`, wrapping to the top past the lowest; its value is stored in
  /// `value`. Empty when the list has no tier.
  static const StructID* Tier(const StructIDList& list, int& index, double& value);
};

}  // namespace tw
