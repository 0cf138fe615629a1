#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "ads/data_ads_mediation_config.hpp"
#include "ads/mediation_strategy.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// The ads hub between the ad placements and the mediation strategies: it resolves the mediation record, starts
/// the strategy the record names, routes every format to it, holds the flags all strategies share, pays the
/// reward out on the main loop and ends the placements' ad break when a full-screen ad is over. It lives for the
/// whole run.
class AdsControl : public Component {
 public:
  static constexpr const char* kNameDefaultData = "data_adsconfig_default";

  static AdsControl* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "AdsControl"; }

  /// Starts with the remote "my_mediation" text.
  void Init();
  /// The first resolution and strategy start; later calls do nothing.
  void Init(const std::string& text);
  /// After a refetch: resolves and starts again with the new text.
  void ReInitAllData(const std::string& text);
  void CheckOnPause();
  void ReInitMediation();

  bool CheckFA();
  /// Shows an interstitial; whether one was handed to a network.
  bool ShowFAAds();
  bool ShowFAAds(std::function<void()> action);
  bool CheckRW();
  /// Keeps `action` as the reward and shows a rewarded ad; whether one was handed to a network. A show that did
  /// not start drops the reward, so no later reward event can pay it without an ad.
  bool ShowReward(std::function<void()> action);
  void ShowBanner();
  void HiddenBanner();
  bool ShowOpenAds();
  /// With false: the end of a full-screen ad, which ends the placements' ad break.
  void SetActiveBlockShowFAAds(bool active);
  /// How every network side reports the end of a full-screen ad, closed or failed to show: the on-screen flag drops,
  /// `load_next` asks the network for the next ad, the placements' break ends and, after an interstitial, its
  /// continuation runs. Works without a hub too (only `load_next` then).
  static void ReportFullScreenAdEnded(bool interstitial, const std::function<void()>& load_next);
  void CallActionFA();
  void ManagerExistingPrivacySettings();
  void ShowBannerFirstGame();

  const std::shared_ptr<DataAdsMediationConfig>& Record() const { return dataAdsMediationConfig; }
  int Banner_type() const { return banner_type; }
  int Banner_collab() const { return banner_collab; }
  bool IsLoadOpenAdsDone() const { return isLoadOpenAdsDone; }
  void SetIsLoadOpenAdsDone(bool done) { isLoadOpenAdsDone = done; }

  // Editor data.
  std::string defaultData;
  std::string nameDefaultData = kNameDefaultData;
  Handle<MaxSideStrategy> maxMediation;
  Handle<AdmobFloorListStrategy> admobManualManager;
  Handle<AdmobWaterfallStrategy> admobAutoFloorManager;
  Handle<BidMediationStrategy> admobVsMaxMediationManager;
  Handle<NativeAdsSide> nativeAdmobManager;
  Handle<AdmobBannerSide> admobBanner;

  // Shared flags.
  bool isInit = false;
  bool isShowingAds = false;
  /// Set by reward events, which may arrive on any thread.
  std::atomic<bool> isGetReward = false;
  int banner_collab = 0;
  int banner_type = 0;
  bool isCanShowBanner = false;
  bool isLoadOpenAdsDone = false;

 private:
  static inline Handle<AdsControl> instance;

  /// Steps 2 to 7 of the first start: values, native record, resolution, banner unit, strategy start.
  void Apply(const std::string& text, bool first);
  void ResolveRecord(const std::string& text);
  BidMediationSettings BidSettings() const;
  int Type() const { return dataAdsMediationConfig ? dataAdsMediationConfig->TypeMediation : -1; }

  std::shared_ptr<DataAdsMediationConfig> dataAdsMediationConfig;
  std::function<void()> rwAction;
  std::function<void()> faAction;
};

}  // namespace tw
