// App-open ads of the bid-matched strategy, on MAX or on AdMob as the record's app-open type says.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "ads/firebase_event.hpp"
#include "ads/floor_mediation/load_delays.hpp"
#include "ads/networks/ad_networks.hpp"
#include "ads/networks/admob_revenue.hpp"
#include "ads/networks/max_revenue_subscription.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {
namespace {

// Set after failed loads as well as good ones: it says that an attempt has ended, not that an ad
// is ready.
void SetOpenAdsDone() {
  if (AdsControl* hub = AdsControl::Instance()) hub->isLoadOpenAdsDone = true;
}

// While isShowingAds stays true, ShowOpenAdIfReady and ShowForceAds refuse, so each way an
// app-open ad can end must come through here.
void ClearShowingAds() {
  if (AdsControl* hub = AdsControl::Instance()) hub->isShowingAds = false;
}

}  // namespace

void AdmobVsMaxMediationManager::InitOpenAds() {
  auto network = Max();
  // A restarted MAX runs this again; the flag keeps the handlers from being added twice, which
  // would double each reload and retry.
  if (typeOpenAd == 0 && network && !openAdsSubscribed_) {
    openAdsSubscribed_ = true;
    auto& events = network->Events(AdFormat::AppOpen);
    events.Loaded.Add(this, &AdmobVsMaxMediationManager::OnOpenAdsLoaded);
    events.LoadFailed.Add(this, &AdmobVsMaxMediationManager::OnOpenAdsLoadFailed);
    events.Hidden.Add(this, &AdmobVsMaxMediationManager::OnOpenAdsHidden);
    events.DisplayFailed.Add(this, &AdmobVsMaxMediationManager::OnOpenAdsDisplayFailed);
    SubscribeMaxRevenueOnce(GetWorld(), network, AdFormat::AppOpen);
  }
  LoadOpenAds();
}

void AdmobVsMaxMediationManager::LoadOpenAds() {
  if (typeOpenAd != 0) return LoadAppOpenAdAdmob();
  if (auto network = Max()) network->Load(AdFormat::AppOpen, idOpenAds);
}

// Failures on both networks share this counter. The delayed call goes through LoadOpenAds, so the
// network is chosen by typeOpenAd at the time it fires.
void AdmobVsMaxMediationManager::RetryOpenAds() {
  // Never reset: once six loads have failed, every later retry waits the longest delay.
  ++openAdsRetryAttempt;
  Invoke("LoadOpenAds", BackoffSeconds(openAdsRetryAttempt), [this] { LoadOpenAds(); });
}

void AdmobVsMaxMediationManager::OnOpenAdsLoaded(const std::string&, const AdInfo&) { SetOpenAdsDone(); }

void AdmobVsMaxMediationManager::OnOpenAdsLoadFailed(const std::string&, const AdError&) {
  SetOpenAdsDone();
  RetryOpenAds();
}

void AdmobVsMaxMediationManager::OnOpenAdsHidden(const std::string&, const AdInfo&) {
  ClearShowingAds();
  LoadOpenAds();
}

// Treated like a close: an ad that never opened must still release isShowingAds and be replaced.
void AdmobVsMaxMediationManager::OnOpenAdsDisplayFailed(const std::string&, const AdError&, const AdInfo&) {
  ClearShowingAds();
  LoadOpenAds();
}

void AdmobVsMaxMediationManager::LoadAppOpenAdAdmob() {
  // The ad on screen reports its close, and the close loads the next one.
  if (openAdAdmobOnScreen) return;
  auto network = UnitNetwork(GetWorld().Services());
  if (!network) return;
  // The held ad goes before the request is made, so no AdMob app-open ad is available until the
  // new one arrives.
  if (appOpenAdAdmob) {
    appOpenAdAdmob->Destroy();
    appOpenAdAdmob.reset();
  }
  Log::Info("Loading the app open ad.");
  Handle<AdmobVsMaxMediationManager> self(this);
  network->Load(AdFormat::AppOpen, idOpenAdAdmob, AdRequest{},
                [self](std::shared_ptr<UnitFullScreenAd> ad, const std::string& error) {
                  AdmobVsMaxMediationManager* manager = self.Get();
                  // With the manager gone nobody would own the loaded ad, so it is destroyed here.
                  if (!manager) {
                    if (ad) ad->Destroy();
                    return;
                  }
                  if (ad && error.empty()) {
                    Log::Info("App open ad loaded with response : " + ad->ResponseInfo());
                    SetOpenAdsDone();
                    manager->HoldAppOpenAd(std::move(ad));
                    return;
                  }
                  Log::Error("app open ad failed to load an ad with error : " + error);
                  manager->RetryOpenAds();
                  SetOpenAdsDone();
                });
}

// Takes over the loaded ad and wires its events. Close and failure both lead to EndAppOpenAdAdmob,
// which loads the next ad.
void AdmobVsMaxMediationManager::HoldAppOpenAd(std::shared_ptr<UnitFullScreenAd> ad) {
  // A result that arrives while the held ad is on screen must not replace it: that ad's close event is still due.
  if (openAdAdmobOnScreen) {
    ad->Destroy();
    return;
  }
  // Loads can overlap, for example a delayed retry and the load after a close; the later result
  // replaces the earlier ad.
  if (appOpenAdAdmob) appOpenAdAdmob->Destroy();
  appOpenAdAdmob = std::move(ad);
  Handle<AdmobVsMaxMediationManager> self(this);
  appOpenAdAdmob->Paid.Add(self, [this](const AdPaidValue& value) {
    FirebaseEvent::LogEventAdsImpresstion(GetWorld(), kAdmobPlatform, "", "", AdmobRevenue(value), kAdmobPlatform);
    // The logged amount is in millionths of the currency: 2500 means 0.0025.
    Log::Info("App open ad paid " + std::to_string(value.value_micros) + " " + value.currency_code + ".");
  });
  appOpenAdAdmob->ImpressionRecorded.Add(self, [] { Log::Info("App open ad recorded an impression."); });
  appOpenAdAdmob->Clicked.Add(self, [] { Log::Info("App open ad was clicked."); });
  appOpenAdAdmob->FullScreenContentOpened.Add(self, [] { Log::Info("App open ad full screen content opened."); });
  appOpenAdAdmob->FullScreenContentClosed.Add(self, [self] {
    Log::Info("App open ad full screen content closed.");
    if (AdmobVsMaxMediationManager* manager = self.Get()) manager->EndAppOpenAdAdmob();
  });
  appOpenAdAdmob->FullScreenContentFailed.Add(self, [self](const std::string& error) {
    Log::Error("App open ad failed to open full screen content with error : " + error);
    if (AdmobVsMaxMediationManager* manager = self.Get()) manager->EndAppOpenAdAdmob();
  });
}

void AdmobVsMaxMediationManager::EndAppOpenAdAdmob() {
  // Must be cleared before LoadOpenAds: LoadAppOpenAdAdmob returns at once while it is set, and no
  // next ad would load.
  openAdAdmobOnScreen = false;
  ClearShowingAds();
  LoadOpenAds();
}

// True means that a ready ad was told to show, not that it opened; a failure to open arrives later
// as an event.
bool AdmobVsMaxMediationManager::ShowOpenAdIfReady() {
  AdsControl* hub = AdsControl::Instance();
  if (!hub || hub->isShowingAds) return false;
  if (typeOpenAd != 0) {
    if (!IsAdAvailableIpenAdAdmob()) return false;
    // Both flags are set before Show, so an end event raised during that call clears them instead
    // of being overwritten afterwards.
    hub->isShowingAds = true;
    openAdAdmobOnScreen = true;
    appOpenAdAdmob->Show();
    return true;
  }
  auto network = Max();
  if (!network || !network->IsReady(AdFormat::AppOpen, idOpenAds)) return false;
  hub->isShowingAds = true;
  network->Show(AdFormat::AppOpen, idOpenAds);
  return true;
}

}  // namespace tw
