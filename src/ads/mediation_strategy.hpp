#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/data_ads_mediation_config.hpp"
#include "platform/core/component.hpp"

namespace tw {

// What the ads hub asks of the components that talk to the ad networks. Each mediation strategy is a scene
// component that derives from one of these and is handed to the hub as a reference. Every show returns whether
// it handed an ad to a network's show call, so a caller never waits for the end of an ad that never started.
//
// Lists and benchmarks are shared pointers into the record that was applied: a strategy keeps what it was given
// alive, and sorting a list in place sorts the record's own list.

using StructIDList = std::shared_ptr<std::vector<StructID>>;

/// The thirteen values that start the bid-matched strategy, in the order it takes them.
struct BidMediationSettings {
  std::string maxSDK;
  std::string idFA;
  std::string idRW;
  std::string idBN;
  std::string idOpenAds;
  std::string idOpenAdsAdmob;
  int typeOpenAds = 0;
  StructIDList listFA;
  StructIDList listRW;
  StructIDList listBN;  // never given: the strategies do not use banner lists
  float valueAdd = 0;
  std::shared_ptr<StructID> benchmarkFA;
  std::shared_ptr<StructID> benchmarkRW;
};

/// Strategy 0: both networks side by side, the second priced against the first's bids.
class BidMediationStrategy : public Component {
 public:
  virtual void Init(const BidMediationSettings& settings) = 0;
  virtual void ReInit(const BidMediationSettings& settings) = 0;
  /// Re-starts a failed start of the first network (through the hub's ReInitMediation) when forced or due.
  virtual void ReInit(bool isForce) = 0;
  virtual bool GetFA() = 0;
  virtual bool ShowForceAds() = 0;
  virtual bool CheckRewardReady() = 0;
  virtual bool ShowRewarded() = 0;
  virtual void ShowBanner() = 0;
  virtual void HiddenBanner() = 0;
  virtual bool ShowOpenAdIfReady() = 0;
};

/// The first network's side of strategies 1 and 2. Prices are US dollars per impression, -1 when nothing is ready.
class MaxSideStrategy : public Component {
 public:
  virtual void Init(const std::string& maxSDK, const std::string& idFA, const std::string& idRW,
                    const std::string& idBN, const std::string& idOpenAds) = 0;
  virtual double GetFA() = 0;
  virtual double GetRW() = 0;
  virtual bool ShowForceAds() = 0;
  virtual bool ShowRewarded() = 0;
  virtual bool ShowOpenAdIfReady() = 0;
  virtual void ShowBanner() = 0;
  virtual void HiddenBanner() = 0;
};

/// The second network's floor list of strategy 1. Prices per impression, -1 when nothing is ready.
class AdmobFloorListStrategy : public Component {
 public:
  virtual void Init(StructIDList dataFA, StructIDList dataRW, StructIDList dataBN, float delayTime) = 0;
  virtual double GetFA() = 0;
  virtual double GetRW() = 0;
  virtual bool ShowFAAd() = 0;
  virtual bool ShowAdRW() = 0;
};

/// The second network's automatic waterfall of strategy 2.
class AdmobWaterfallStrategy : public Component {
 public:
  virtual void Init(std::shared_ptr<DataAdmobAutoFloor> dataFA, std::shared_ptr<DataAdmobAutoFloor> dataRW,
                    std::shared_ptr<DataAdmobAutoFloor> dataBN, float delayLoad, float delayReload) = 0;
  virtual bool GetFA() = 0;
  virtual bool GetRW() = 0;
  virtual bool ShowFAAd() = 0;
  virtual bool ShowAdRW() = 0;
};

/// The second network's banner, shared by all strategies.
class AdmobBannerSide : public Component {
 public:
  virtual void Init(const std::string& id) = 0;
  virtual void ShowAdmobBanner() = 0;
  virtual void HiddenAdmobBanner() = 0;
  /// Loads the banner once the second network has started (when the remote banner type picks this banner).
  virtual void LoadBannerAdMob() {}
};

/// The native-ad loader that reads its own remote record when the hub applies a mediation record.
class NativeAdsSide : public Component {
 public:
  virtual void InitNativeData(const std::string& text) = 0;
};

}  // namespace tw
