#pragma once

#include <memory>
#include <string>

#include "ads/mediation_strategy.hpp"
#include "platform/services/unit_ad_network.hpp"

namespace tw {

/// The AdMob banner shared by every strategy when the remote banner type is not 0: one view at the top right,
/// loaded once the AdMob SDK is ready, retried with a growing delay in game time, shown and hidden by the hub.
/// A show asked for before the view exists, or while a reload runs, is remembered so the banner still appears.
class AdmobBanner : public AdmobBannerSide {
 public:
  static constexpr const char* kPlatform = "admob_sdk";

  std::string_view TypeName() const override { return "AdmobBanner"; }

  void Init(const std::string& id) override;
  void LoadBannerAdMob() override;
  void ShowAdmobBanner() override;
  void HiddenAdmobBanner() override;
  void CreateBannerView();
  void DestroyBannerView();
  void LoadBannerAdMobAgain();

  const std::shared_ptr<UnitBannerView>& BannerView() const { return _bannerView; }

  std::string _adUnitId;
  bool isShowing = false;
  /// The last request of the hub or a strategy: shown or hidden.
  bool wantShown = false;
  int bannerRetryAttempt = 0;

 private:
  void HideView();

  std::shared_ptr<UnitBannerView> _bannerView;
};

}  // namespace tw
