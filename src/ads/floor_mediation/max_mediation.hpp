#pragma once

#include <memory>
#include <string>

#include "ads/mediation_strategy.hpp"
#include "platform/services/auction_ad_network.hpp"

namespace tw {

/// The MAX network's side of the floor strategies: app-open ads, one interstitial and one rewarded ad that
/// compete with the AdMob side, and the banner when the remote banner type is 0. It keeps one ad of each
/// full-screen format loaded, reloads as soon as an ad ends, retries failed loads with a growing delay in game
/// time, and reports every paid impression.
class MaxMediation : public MaxSideStrategy {
 public:
  std::string_view TypeName() const override { return "MaxMediation"; }

  void Init(const std::string& maxSDK, const std::string& idFaMax, const std::string& idRWMax,
            const std::string& idBnMax, const std::string& idOpenAds) override;
  double GetFA() override;
  double GetRW() override;
  bool ShowForceAds() override;
  bool ShowRewarded() override;
  bool ShowOpenAdIfReady() override;
  void ShowBanner() override;
  void HiddenBanner() override;

  /// Shows a ready rewarded ad without marking a full-screen ad as on screen.
  void ShowRewardedAd();
  /// The network's own readiness of the rewarded unit.
  bool CheckRewardReady();

  void LoadOpenAds();
  void LoadInterstitial();
  void LoadRewardedAd();

  double FaValue() const { return faValue; }
  double RwValue() const { return rwValue; }

  std::string maxSDK;
  std::string idFAMax;
  std::string idRWMax;
  std::string idBNMax;
  std::string idOpenAds;
  bool initMax = false;
  int openAdsRetryAttempt = 0;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  bool isShowingBanner = false;

 private:
  void OnSdkInitialized(const AdSdkConfiguration& configuration);
  void InitOpenAds(const std::shared_ptr<AuctionAdNetwork>& network);
  void InitializeInterstitialAds(const std::shared_ptr<AuctionAdNetwork>& network);
  void InitializeRewardedAds(const std::shared_ptr<AuctionAdNetwork>& network);
  void InitializeBannerAds(const std::shared_ptr<AuctionAdNetwork>& network);

  void OnOpenAdsLoaded(const std::string& unit, const AdInfo& info);
  void OnOpenAdsHidden(const std::string& unit, const AdInfo& info);
  void OnOpenAdsDisplayFailed(const std::string& unit, const AdError& error, const AdInfo& info);
  void OnOpenAdsLoadFailed(const std::string& unit, const AdError& error);

  /// Shows the ready ad of `unit`, and marks a full-screen ad as on screen; `unlessShowing` refuses while one is.
  bool ShowFullScreen(AdFormat format, const std::string& unit, bool unlessShowing);
  /// A revenue figure fit for comparing with the AdMob side: -1 must mean only "nothing ready".
  static double Price(double reported);
  /// The network this component was started on; empty before Init or once it is gone.
  std::shared_ptr<AuctionAdNetwork> Network() const { return network_.lock(); }

  double faValue = 0;
  double rwValue = 0;
  std::weak_ptr<AuctionAdNetwork> network_;
};

}  // namespace tw
