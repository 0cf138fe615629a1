#pragma once

#include <memory>
#include <string>

#include "ads/mediation_strategy.hpp"
#include "ads/networks/admob_full_screen_slot.hpp"
#include "platform/services/auction_ad_network.hpp"
#include "platform/services/unit_ad_network.hpp"

namespace tw {

class AdsControl;

/// Bid-matched mediation: the MAX network keeps one interstitial and one rewarded ad loaded on fixed units, and
/// every MAX load prices an AdMob load on the cheapest AdMob tier that reaches MAX's bid plus a margin. When an ad
/// is asked for, the dearer of the two ready ads shows. It also runs the app-open ads of the network the record
/// names and the banner of the remote banner type.
///
/// Every SDK completion and event arrives on the main loop, except the rewards, which only set the hub's atomic
/// reward flag. Failed MAX loads and failed app-open loads retry with delayed calls in game time.
class AdmobVsMaxMediationManager : public BidMediationStrategy {
 public:
  static constexpr const char* kAdmobPlatform = "admob_sdk";
  static constexpr const char* kMaxPlatform = "applovin_max_sdk";

  AdmobVsMaxMediationManager();

  std::string_view TypeName() const override { return "AdmobVsMaxMediationManager"; }

  // Start-up.
  void Init(const BidMediationSettings& settings) override;
  void ReInit(const BidMediationSettings& settings) override;
  void ReInit(bool isForce) override;

  // Tier picks for a price per impression; the empty text when AdMob must not load now.
  std::string GetIDFA(double curV);
  std::string GetIDFAWithBenchmark(double curV);
  std::string GetIDRW(double curV);
  std::string GetIDRWWithBenchmark(double curV);

  // App-open ads.
  bool ShowOpenAdIfReady() override;
  void LoadOpenAds();
  void LoadAppOpenAdAdmob();
  bool IsAdAvailableIpenAdAdmob() const { return appOpenAdAdmob && appOpenAdAdmob->CanShowAd(); }

  // Interstitials.
  bool GetFA() override;
  bool ShowForceAds() override;
  void LoadInterstitial();
  void LoadInterstitialAdAdmob(double v, bool withBenchmark);
  void DestroyFAAdmob();
  double FaValueMax() const { return faValueMax; }

  // Rewarded ads.
  bool CheckRewardReady() override;
  bool ShowRewarded() override;
  void LoadRewardedAd();
  void LoadRewardedAdMob(double x, bool withBenchmark);
  void DestroyRWAdmob();
  /// Shows a ready MAX rewarded ad without marking a full-screen ad as on screen.
  void ShowRewardedAd();
  /// Shows the held AdMob rewarded ad unless a full-screen ad is on screen.
  bool ShowAdRW();
  double RwValueMax() const { return rwValueMax; }

  // Banner.
  void ShowBanner() override;
  void HiddenBanner() override;

  bool isInit = false;
  bool initAdmob = false;
  StructIDList listManualIDFA;
  StructIDList listManualIDRW;
  std::shared_ptr<StructID> benchmarkFA;
  std::shared_ptr<StructID> benchmarkRW;
  float valueAdd = 0;
  std::string maxSDK;
  std::string idFAMax;
  std::string idRWMax;
  std::string idBNMax;
  std::string idOpenAds;
  std::string idOpenAdAdmob;
  bool initMax = false;
  int typeOpenAd = 0;
  bool initingMax = false;
  bool initingAdmob = false;
  bool InitSuccessMax = false;
  std::string admobAdapterForAdjust = kAdmobPlatform;
  std::string maxAdapterForAdjust = kMaxPlatform;
  int openAdsRetryAttempt = 0;
  std::shared_ptr<UnitFullScreenAd> appOpenAdAdmob;
  int interstitialRetryAttempt = 0;
  double faValueMax = 0;
  double valueFAAdmob = 0;
  int rewardedRetryAttempt = 0;
  double rwValueMax = 0;
  double valueRWAdmob = 0;
  bool isShowingBanner = false;

  // The AdMob interstitial and rewarded ad: the held ad, its load in flight and whether it is on screen.
  AdmobFullScreenSlot interstitialAdmob;
  AdmobFullScreenSlot rewardedAdmob;

  // Whether the held AdMob app-open ad is on screen: shown, and no close or failure yet. Such an ad can no longer
  // show, but destroying it would lose its close event and leave the game waiting for the end of the ad.
  bool openAdAdmobOnScreen = false;

 private:
  void Apply(const BidMediationSettings& settings, bool restartMax);
  void StartMax();
  void OnMaxStarted(const AdSdkConfiguration& configuration);
  void StartAdmob();
  void OnAdmobStarted();
  std::shared_ptr<AuctionAdNetwork> Max() const { return max_.lock(); }

  // App-open.
  void InitOpenAds();
  void OnOpenAdsLoaded(const std::string& unit, const AdInfo& info);
  void OnOpenAdsLoadFailed(const std::string& unit, const AdError& error);
  void OnOpenAdsHidden(const std::string& unit, const AdInfo& info);
  void OnOpenAdsDisplayFailed(const std::string& unit, const AdError& error, const AdInfo& info);
  void HoldAppOpenAd(std::shared_ptr<UnitFullScreenAd> ad);
  void EndAppOpenAdAdmob();
  void RetryOpenAds();

  // Interstitials.
  void InitializeInterstitialAds();
  void CalLoadInter();

  // Rewarded ads.
  void InitializeRewardedAds();
  void CalLoadRW();
  bool AdmobRewardedReady() const;

  // One AdMob format of this strategy, named by its members, so that what both formats do is written once.
  struct AdmobFormat {
    AdmobFullScreenSlot AdmobVsMaxMediationManager::*slot;
    StructIDList AdmobVsMaxMediationManager::*tiers;
    std::shared_ptr<StructID> AdmobVsMaxMediationManager::*benchmark;
    double AdmobVsMaxMediationManager::*value;  // the picked tier's Value, per thousand impressions
  };
  using LoadAdmobFn = void (AdmobVsMaxMediationManager::*)(double, bool);
  using LoadMaxFn = void (AdmobVsMaxMediationManager::*)();
  /// Subscribes the MAX format's events once (`subscribed`), then loads its unit.
  void InitializeMaxFormat(AdFormat format, bool& subscribed, int& retryAttempt, double& valueMax,
                           LoadAdmobFn loadAdmob, LoadMaxFn loadMax);
  static const AdmobFormat kInterstitialAdmob;
  static const AdmobFormat kRewardedAdmob;
  /// The tier to load for a MAX price `curV`; the empty text while the format's AdMob ad must not be replaced.
  std::string PickAdmob(const AdmobFormat& format, double curV, bool withBenchmark);
  void LoadAdmob(const AdmobFormat& format, double curV, bool withBenchmark);
  /// After an AdMob ad ends: the next load of its format from its own floor, a moment later in real time.
  void ReloadAdmob(const AdmobFormat& format);
  /// Shows the dearer ready ad of a format; whether one was ready. Ties go to AdMob.
  bool ShowDearer(AdsControl& hub, AdFormat format, const std::string& maxUnit, bool maxReady, double valueMax,
                  const AdmobFormat& admob);

  // Banner.
  void InitializeBannerAds();

  std::weak_ptr<AuctionAdNetwork> max_;
  bool maxStartedSubscribed_ = false;
  bool openAdsSubscribed_ = false;
  bool interstitialSubscribed_ = false;
  bool rewardedSubscribed_ = false;
};

}  // namespace tw
