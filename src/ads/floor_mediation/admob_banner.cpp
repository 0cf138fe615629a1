/*
 * Keeps one AdMob banner view and reconciles its visibility with what the hub last asked for.
 * LoadBannerAdMob creates the view on first use, sets its visibility and requests an ad; failures
 * schedule LoadBannerAdMobAgain on the same view. wantShown holds the request and isShowing the
 * state applied to the view, so a show made before the view exists takes effect at the next
 * LoadBannerAdMob. Init must supply a unit id first, as loading, showing and hiding do nothing
 * while it is empty.
 */
#include "ads/floor_mediation/admob_banner.hpp"

#include "ads/ads_control.hpp"
#include "ads/firebase_event.hpp"
#include "ads/floor_mediation/load_delays.hpp"
#include "ads/networks/ad_networks.hpp"
#include "ads/networks/admob_revenue.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

void AdmobBanner::Init(const std::string& id) { _adUnitId = id; }

void AdmobBanner::LoadBannerAdMob() {
  if (_adUnitId.empty()) return;
  if (!_bannerView) CreateBannerView();
  // Creation leaves the view empty when no network is available, and the load is then given up.
  if (!_bannerView) return;
  // Stay hidden until shown, but keep a banner that was asked for: a reload must not take it away.
  if (wantShown) {
    _bannerView->Show();
    isShowing = true;
  } else {
    HideView();
  }
  AdRequest request;
  AdsControl* hub = AdsControl::Instance();
  if (hub && hub->banner_collab == 0) request.extras["collapsible"] = "bottom";
  _bannerView->LoadAd(request);
}

void AdmobBanner::ShowAdmobBanner() {
  if (_adUnitId.empty()) return;
  wantShown = true;
  // With no view yet, only wantShown changes, and LoadBannerAdMob acts on it later.
  if (isShowing || !_bannerView) return;
  _bannerView->Show();
  isShowing = true;
}

void AdmobBanner::HiddenAdmobBanner() {
  if (_adUnitId.empty()) return;
  // Cleared so that a later LoadBannerAdMob does not bring the banner back.
  wantShown = false;
  HideView();
}

void AdmobBanner::HideView() {
  isShowing = false;
  if (_bannerView) _bannerView->Hide();
}

void AdmobBanner::CreateBannerView() {
  // The old view is destroyed first, so two banners never coexist here.
  DestroyBannerView();
  auto network = UnitNetwork(GetWorld().Services());
  if (!network) return;
  // The simulated view has one place on screen; on a phone it is the top-right corner at 320 x 50 dp.
  _bannerView = network->CreateBannerView(_adUnitId);
  const Handle<AdmobBanner> self(this);
  // A fill ends the run of failures, so the next failure waits 2 seconds again.
  _bannerView->Loaded.Add(self, [this] { bannerRetryAttempt = 0; });
  _bannerView->LoadFailed.Add(self, [this](const std::string&) {
    // Counted before the delay is computed: the first failure waits 2 seconds, the third 8.
    ++bannerRetryAttempt;
    Invoke("LoadBannerAdMobAgain", BackoffSeconds(bannerRetryAttempt), [this] { LoadBannerAdMobAgain(); });
  });
  _bannerView->Paid.Add(self, [this](const AdPaidValue& value) {
    FirebaseEvent::LogEventAdsImpresstion(GetWorld(), kPlatform, "", "", AdmobRevenue(value), "");
  });
}

void AdmobBanner::DestroyBannerView() {
  if (!_bannerView) return;
  Log::Info("Destroying banner view.");
  _bannerView->Destroy();
  _bannerView.reset();
}

void AdmobBanner::LoadBannerAdMobAgain() {
  // Visibility is not touched, so a show or hide made during the wait still holds.
  if (_bannerView) _bannerView->LoadAd(AdRequest{});
}

}  // namespace tw
