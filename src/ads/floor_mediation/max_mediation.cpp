/*
 * Runs the MAX ads of the floor strategies from SDK start to reload. Init stores the units and
 * starts the SDK; its started event then subscribes the handlers, makes the first loads and, for
 * banner type 0, creates the banner. From there the handlers keep each full-screen format going by
 * loading again after an ad ends or a load fails. Shows made through ShowFullScreen raise the
 * hub's isShowingAds flag, which the app-open handlers here lower again. The network is held
 * weakly and looked up per call, so calls made without it do nothing or report no ad.
 */
#include "ads/floor_mediation/max_mediation.hpp"

#include <cmath>

#include "ads/ads_control.hpp"
#include "ads/floor_mediation/load_delays.hpp"
#include "ads/networks/ad_networks.hpp"
#include "ads/networks/auction_banner.hpp"
#include "ads/networks/auction_full_screen_events.hpp"
#include "ads/networks/max_revenue_subscription.hpp"
#include "platform/core/world.hpp"

namespace tw {

void MaxMediation::Init(const std::string& maxSDKKey, const std::string& idFaMax, const std::string& idRW,
                        const std::string& idBnMax, const std::string& idOpen) {
  // Loads, readiness checks and shows read these members when they run, so a later Init takes
  // effect from the next such call. The SDK key matters only for the first start.
  maxSDK = maxSDKKey;
  idFAMax = idFaMax;
  idRWMax = idRW;
  idBNMax = idBnMax;
  idOpenAds = idOpen;
  // A later record only changes the units: the SDK starts once and its events are subscribed once.
  if (initMax) return;
  auto network = AuctionNetwork(GetWorld().Services());
  // initMax is still false here, so a later Init can try the start again.
  if (!network) return;
  initMax = true;
  network_ = network;
  // Subscribed before the start is requested, so that the completion cannot be missed.
  network->SdkInitialized.Add(this, &MaxMediation::OnSdkInitialized);
  network->SetSdkKey(maxSDK);
  network->SetExtraParameter("pisw", "true");
  network->InitializeSdk();
}

void MaxMediation::OnSdkInitialized(const AdSdkConfiguration&) {
  auto network = Network();
  if (!network) return;
  // The SDK's started event is shared: the bid-matched strategy may start the SDK again after a refetch, and
  // setting the formats up a second time would double every handler (and every retry's counting).
  network->SdkInitialized.Remove(this, &MaxMediation::OnSdkInitialized);
  InitOpenAds(network);
  InitializeInterstitialAds(network);
  InitializeRewardedAds(network);
  AdsControl* hub = AdsControl::Instance();
  // Type 1 is served by the AdMob start instead, so the two networks do not both load a banner.
  if (hub && hub->banner_type == 0) {
    InitializeBannerAds(network);
    hub->isCanShowBanner = true;
  }
  if (hub) hub->ManagerExistingPrivacySettings();
}

void MaxMediation::InitOpenAds(const std::shared_ptr<AuctionAdNetwork>& network) {
  auto& events = network->Events(AdFormat::AppOpen);
  events.Loaded.Add(this, &MaxMediation::OnOpenAdsLoaded);
  events.Hidden.Add(this, &MaxMediation::OnOpenAdsHidden);
  SubscribeMaxRevenueOnce(GetWorld(), network, AdFormat::AppOpen);
  events.DisplayFailed.Add(this, &MaxMediation::OnOpenAdsDisplayFailed);
  events.LoadFailed.Add(this, &MaxMediation::OnOpenAdsLoadFailed);
  // The first load follows the subscriptions, so its result finds the handlers in place.
  LoadOpenAds();
}

// The revenue passed to the callback is kept in faValue, which GetFA offers to the hub while the
// unit is ready.
void MaxMediation::InitializeInterstitialAds(const std::shared_ptr<AuctionAdNetwork>& network) {
  SubscribeAuctionFullScreen(
      *this, network, AdFormat::Interstitial, interstitialRetryAttempt,
      [this](const AdInfo& info) { faValue = info.revenue; }, [this] { LoadInterstitial(); });
  LoadInterstitial();
}

void MaxMediation::InitializeRewardedAds(const std::shared_ptr<AuctionAdNetwork>& network) {
  SubscribeAuctionFullScreen(
      *this, network, AdFormat::Rewarded, rewardedRetryAttempt, [this](const AdInfo& info) { rwValue = info.revenue; },
      [this] { LoadRewardedAd(); });
  LoadRewardedAd();
}

void MaxMediation::InitializeBannerAds(const std::shared_ptr<AuctionAdNetwork>& network) {
  // isShowingBanner may already be true, because ShowBanner records the request even before the
  // SDK has started.
  CreateAuctionBanner(GetWorld(), network, idBNMax, isShowingBanner);
}

// --- loads ---

void MaxMediation::LoadOpenAds() {
  if (auto network = Network()) network->Load(AdFormat::AppOpen, idOpenAds);
}

void MaxMediation::LoadInterstitial() {
  if (auto network = Network()) network->Load(AdFormat::Interstitial, idFAMax);
}

void MaxMediation::LoadRewardedAd() {
  if (auto network = Network()) network->Load(AdFormat::Rewarded, idRWMax);
}

// --- queries and shows ---

double MaxMediation::Price(double reported) { return std::isfinite(reported) && reported >= 0 ? reported : 0; }

double MaxMediation::GetFA() {
  auto network = Network();
  return initMax && network && network->IsReady(AdFormat::Interstitial, idFAMax) ? Price(faValue) : -1;
}

double MaxMediation::GetRW() {
  auto network = Network();
  return initMax && network && network->IsReady(AdFormat::Rewarded, idRWMax) ? Price(rwValue) : -1;
}

bool MaxMediation::CheckRewardReady() {
  auto network = Network();
  return network && network->IsReady(AdFormat::Rewarded, idRWMax);
}

// Returns true once the ad is handed to the network, which does not yet mean that it appeared. On
// false nothing has changed, so the caller can try another source.
bool MaxMediation::ShowFullScreen(AdFormat format, const std::string& unit, bool unlessShowing) {
  AdsControl* hub = AdsControl::Instance();
  auto network = Network();
  if (!hub || (unlessShowing && hub->isShowingAds) || !network || !network->IsReady(format, unit)) return false;
  // Raised before Show, so that an end or failure event arriving during the call can lower it
  // without being overwritten afterwards.
  hub->isShowingAds = true;
  network->Show(format, unit);
  return true;
}

bool MaxMediation::ShowForceAds() { return ShowFullScreen(AdFormat::Interstitial, idFAMax, true); }

// Passes false for unlessShowing, so a rewarded ad is shown even while the flag is up;
// interstitial and app-open shows are refused then.
bool MaxMediation::ShowRewarded() { return ShowFullScreen(AdFormat::Rewarded, idRWMax, false); }

void MaxMediation::ShowRewardedAd() {
  auto network = Network();
  if (network && network->IsReady(AdFormat::Rewarded, idRWMax)) network->Show(AdFormat::Rewarded, idRWMax);
}

bool MaxMediation::ShowOpenAdIfReady() { return ShowFullScreen(AdFormat::AppOpen, idOpenAds, true); }

void MaxMediation::ShowBanner() {
  if (isShowingBanner) return;
  // Recorded even without a network. The early return above keeps repeated requests from reaching
  // it.
  isShowingBanner = true;
  if (auto network = Network()) network->ShowBanner(idBNMax);
}

void MaxMediation::HiddenBanner() {
  if (!isShowingBanner) return;
  isShowingBanner = false;
  if (auto network = Network()) network->HideBanner(idBNMax);
}

// --- app-open events ---

void MaxMediation::OnOpenAdsLoaded(const std::string&, const AdInfo&) {
  if (AdsControl* hub = AdsControl::Instance()) hub->isLoadOpenAdsDone = true;
}

void MaxMediation::OnOpenAdsHidden(const std::string&, const AdInfo&) {
  // Lowered whether or not the next load succeeds; left up, it would block later interstitial and
  // app-open shows.
  if (AdsControl* hub = AdsControl::Instance()) hub->isShowingAds = false;
  LoadOpenAds();
}

void MaxMediation::OnOpenAdsDisplayFailed(const std::string&, const AdError&, const AdInfo&) {
  // No ad is on screen after a failed display, so this is treated like a closed one and a fresh ad
  // is requested.
  if (AdsControl* hub = AdsControl::Instance()) hub->isShowingAds = false;
  LoadOpenAds();
}

void MaxMediation::OnOpenAdsLoadFailed(const std::string&, const AdError&) {
  // Set on failure as well as on success: it tells that a load attempt has finished, not that an
  // ad is available.
  if (AdsControl* hub = AdsControl::Instance()) hub->isLoadOpenAdsDone = true;
  // Never reset: app-open retries keep their longest delay for the rest of the run.
  ++openAdsRetryAttempt;
  // The first failure waits 2 seconds, the second 4, and from the sixth on the wait is 64.
  Invoke("LoadOpenAds", BackoffSeconds(openAdsRetryAttempt), [this] { LoadOpenAds(); });
}

}  // namespace tw
