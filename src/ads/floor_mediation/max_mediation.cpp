#include "ads/floor_mediation/max_mediation.hpp"

#include <cmath>

#include "ads/ads_control.hpp"
#include "ads/floor_mediation/load_delays.hpp"
#include "ads/floor_mediation/max_revenue_subscription.hpp"
#include "ads/networks/ad_networks.hpp"
#include "platform/core/log.hpp"

namespace tw {

void MaxMediation::Init(const std::string& maxSDKKey, const std::string& idFaMax, const std::string& idRW,
                        const std::string& idBnMax, const std::string& idOpen) {
  maxSDK = maxSDKKey;
  idFAMax = idFaMax;
  idRWMax = idRW;
  idBNMax = idBnMax;
  idOpenAds = idOpen;
  // A later record only changes the units: the SDK starts once and its events are subscribed once.
  if (initMax) return;
  auto network = AuctionNetwork();
  if (!network) return;
  initMax = true;
  network_ = network;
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
  SubscribeMaxRevenueOnce(network, AdFormat::AppOpen);
  events.DisplayFailed.Add(this, &MaxMediation::OnOpenAdsDisplayFailed);
  events.LoadFailed.Add(this, &MaxMediation::OnOpenAdsLoadFailed);
  LoadOpenAds();
}

void MaxMediation::InitializeInterstitialAds(const std::shared_ptr<AuctionAdNetwork>& network) {
  auto& events = network->Events(AdFormat::Interstitial);
  events.Loaded.Add(this, &MaxMediation::OnInterstitialLoaded);
  events.LoadFailed.Add(this, &MaxMediation::OnInterstitialLoadFailed);
  events.DisplayFailed.Add(this, &MaxMediation::OnInterstitialDisplayFailed);
  events.Hidden.Add(this, &MaxMediation::OnInterstitialHidden);
  SubscribeMaxRevenueOnce(network, AdFormat::Interstitial);
  LoadInterstitial();
}

void MaxMediation::InitializeRewardedAds(const std::shared_ptr<AuctionAdNetwork>& network) {
  auto& events = network->Events(AdFormat::Rewarded);
  events.Loaded.Add(this, &MaxMediation::OnRewardedLoaded);
  events.LoadFailed.Add(this, &MaxMediation::OnRewardedLoadFailed);
  events.DisplayFailed.Add(this, &MaxMediation::OnRewardedDisplayFailed);
  events.Displayed.Add(this, &MaxMediation::OnRewardedDisplayed);
  events.Clicked.Add(this, &MaxMediation::OnRewardedClicked);
  events.Hidden.Add(this, &MaxMediation::OnRewardedHidden);
  events.RewardReceived.Add(this, &MaxMediation::OnRewardReceived);
  SubscribeMaxRevenueOnce(network, AdFormat::Rewarded);
  LoadRewardedAd();
}

void MaxMediation::InitializeBannerAds(const std::shared_ptr<AuctionAdNetwork>& network) {
  SubscribeMaxRevenueOnce(network, AdFormat::Banner);
  network->CreateBanner(idBNMax, "top_right");
  network->SetBannerExtraParameter(idBNMax, "adaptive_baner", "true");
  // A show asked for before the SDK was ready must not be lost when the banner appears.
  if (isShowingBanner) {
    network->ShowBanner(idBNMax);
  } else {
    network->HideBanner(idBNMax);
  }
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

bool MaxMediation::ShowForceAds() {
  AdsControl* hub = AdsControl::Instance();
  auto network = Network();
  if (!hub || hub->isShowingAds || !network || !network->IsReady(AdFormat::Interstitial, idFAMax)) return false;
  hub->isShowingAds = true;
  network->Show(AdFormat::Interstitial, idFAMax);
  return true;
}

bool MaxMediation::ShowRewarded() {
  AdsControl* hub = AdsControl::Instance();
  auto network = Network();
  if (!hub || !network || !network->IsReady(AdFormat::Rewarded, idRWMax)) return false;
  hub->isShowingAds = true;
  network->Show(AdFormat::Rewarded, idRWMax);
  return true;
}

void MaxMediation::ShowRewardedAd() {
  auto network = Network();
  if (network && network->IsReady(AdFormat::Rewarded, idRWMax)) network->Show(AdFormat::Rewarded, idRWMax);
}

bool MaxMediation::ShowOpenAdIfReady() {
  AdsControl* hub = AdsControl::Instance();
  auto network = Network();
  if (!hub || hub->isShowingAds || !network || !network->IsReady(AdFormat::AppOpen, idOpenAds)) return false;
  hub->isShowingAds = true;
  network->Show(AdFormat::AppOpen, idOpenAds);
  return true;
}

void MaxMediation::ShowBanner() {
  if (isShowingBanner) return;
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
  if (AdsControl* hub = AdsControl::Instance()) hub->isShowingAds = false;
  LoadOpenAds();
}

void MaxMediation::OnOpenAdsDisplayFailed(const std::string&, const AdError&, const AdInfo&) {
  if (AdsControl* hub = AdsControl::Instance()) hub->isShowingAds = false;
  LoadOpenAds();
}

void MaxMediation::OnOpenAdsLoadFailed(const std::string&, const AdError&) {
  if (AdsControl* hub = AdsControl::Instance()) hub->isLoadOpenAdsDone = true;
  // Never reset: app-open retries keep their longest delay for the rest of the run.
  ++openAdsRetryAttempt;
  Invoke("LoadOpenAds", BackoffSeconds(openAdsRetryAttempt), [this] { LoadOpenAds(); });
}

// --- interstitial events ---

void MaxMediation::OnInterstitialLoaded(const std::string&, const AdInfo& info) {
  interstitialRetryAttempt = 0;
  faValue = info.revenue;
}

void MaxMediation::OnInterstitialLoadFailed(const std::string&, const AdError& error) {
  Log::Info("Interstitial failed to load with error code: " + error.code);
  ++interstitialRetryAttempt;
  Invoke("LoadInterstitial", BackoffSeconds(interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

void MaxMediation::OnInterstitialDisplayFailed(const std::string&, const AdError& error, const AdInfo&) {
  Log::Info("Interstitial failed to display with error code: " + error.code);
  EndInterstitial();
}

void MaxMediation::OnInterstitialHidden(const std::string&, const AdInfo&) {
  Log::Info("Interstitial dismissed");
  EndInterstitial();
}

void MaxMediation::EndInterstitial() {
  AdsControl::ReportFullScreenAdEnded(true, [this] { LoadInterstitial(); });
}

// --- rewarded events ---

void MaxMediation::OnRewardedLoaded(const std::string&, const AdInfo& info) {
  Log::Info("Rewarded ad loaded");
  rewardedRetryAttempt = 0;
  rwValue = info.revenue;
}

void MaxMediation::OnRewardedLoadFailed(const std::string&, const AdError& error) {
  Log::Info("Rewarded ad failed to load with error code: " + error.code);
  ++rewardedRetryAttempt;
  Invoke("LoadRewardedAd", BackoffSeconds(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

void MaxMediation::OnRewardedDisplayFailed(const std::string&, const AdError& error, const AdInfo&) {
  Log::Info("Rewarded ad failed to display with error code: " + error.code);
  EndRewarded();
}

void MaxMediation::OnRewardedDisplayed(const std::string&, const AdInfo&) { Log::Info("Rewarded ad displayed"); }

void MaxMediation::OnRewardedClicked(const std::string&, const AdInfo&) { Log::Info("Rewarded ad clicked"); }

void MaxMediation::OnRewardedHidden(const std::string&, const AdInfo&) {
  Log::Info("Rewarded ad dismissed");
  EndRewarded();
}

// Raised on the SDK's own thread: it only sets the atomic flag that the hub pays out on its next frame.
void MaxMediation::OnRewardReceived(const std::string&, const AdInfo&) {
  if (AdsControl* hub = AdsControl::Instance()) hub->isGetReward = true;
}

void MaxMediation::EndRewarded() {
  AdsControl::ReportFullScreenAdEnded(false, [this] { LoadRewardedAd(); });
}

}  // namespace tw
