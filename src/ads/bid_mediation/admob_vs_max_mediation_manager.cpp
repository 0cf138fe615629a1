/*
 * Starts both ad networks for one set of mediation settings and gets their ads loading. Apply
 * copies the settings, then starts MAX and after it AdMob, and each network reports back through
 * its own completion handler. OnMaxStarted loads the MAX formats, while OnAdmobStarted opens the
 * gate (isInit) that AdMob tier picks wait for. The typeOpenAd and banner_type values decide which
 * handler starts the app-open ad and the banner.
 */
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/tier_pick.hpp"
#include "ads/networks/ad_networks.hpp"
#include "platform/core/world.hpp"

namespace tw {

AdmobVsMaxMediationManager::AdmobVsMaxMediationManager()
    : interstitialAdmob(AdFormat::Interstitial, *this, {}, [this] { CalLoadInter(); }),
      rewardedAdmob(AdFormat::Rewarded, *this, {}, [this] { CalLoadRW(); }) {}

void AdmobVsMaxMediationManager::Init(const BidMediationSettings& settings) { Apply(settings, false); }

void AdmobVsMaxMediationManager::ReInit(const BidMediationSettings& settings) { Apply(settings, true); }

void AdmobVsMaxMediationManager::ReInit(bool isForce) {
  // Only a start that has finished without success is worth repeating; a running one will still report.
  if (!isForce && (initingMax || InitSuccessMax)) return;
  if (AdsControl* hub = AdsControl::Instance()) hub->ReInitMediation();
}

// A repeated Init refreshes ids, tiers and margin but leaves a started MAX alone; only restartMax
// starts it again. AdMob is started on every call.
void AdmobVsMaxMediationManager::Apply(const BidMediationSettings& s, bool restartMax) {
  maxSDK = s.maxSDK;
  idFAMax = s.idFA;
  idRWMax = s.idRW;
  idBNMax = s.idBN;
  idOpenAds = s.idOpenAds;
  idOpenAdAdmob = s.idOpenAdsAdmob;
  typeOpenAd = s.typeOpenAds;
  if (!initMax || restartMax) {
    InitSuccessMax = false;
    initingMax = true;
    initMax = true;
    StartMax();
  }
  listManualIDFA = s.listFA;
  listManualIDRW = s.listRW;
  valueAdd = s.valueAdd;
  // PickTier takes the first tier that reaches its target, so the lists must be ascending before
  // AdMob loads are priced.
  SortTiers(listManualIDFA);
  SortTiers(listManualIDRW);
  benchmarkFA = s.benchmarkFA;
  benchmarkRW = s.benchmarkRW;
  StartAdmob();
  // With other types neither start handler calls InitOpenAds, so no load would report and set this
  // flag.
  if (typeOpenAd != 0 && typeOpenAd != 1) {
    if (AdsControl* hub = AdsControl::Instance()) hub->isLoadOpenAdsDone = true;
  }
}

void AdmobVsMaxMediationManager::StartMax() {
  auto network = AuctionNetwork(GetWorld().Services());
  if (!network) return;
  max_ = network;
  // One handler per start: it removes itself when it runs, so every start is handled exactly once.
  if (!maxStartedSubscribed_) {
    maxStartedSubscribed_ = true;
    network->SdkInitialized.Add(this, &AdmobVsMaxMediationManager::OnMaxStarted);
  }
  network->SetSdkKey(maxSDK);
  network->SetExtraParameter("pisw", "true");
  network->InitializeSdk();
}

void AdmobVsMaxMediationManager::OnMaxStarted(const AdSdkConfiguration& configuration) {
  if (auto network = Max()) network->SdkInitialized.Remove(this, &AdmobVsMaxMediationManager::OnMaxStarted);
  maxStartedSubscribed_ = false;
  AdsControl* hub = AdsControl::Instance();
  if (configuration.success) {
    if (typeOpenAd == 0) InitOpenAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    if (hub && hub->banner_type == 0) {
      InitializeBannerAds();
      hub->isCanShowBanner = true;
    }
    InitSuccessMax = true;
  } else {
    InitSuccessMax = false;
    // No app-open load follows a failed start, so the flag that its result would have set is set
    // here.
    if (hub && typeOpenAd == 0) hub->isLoadOpenAdsDone = true;
  }
  if (hub) hub->ManagerExistingPrivacySettings();
  initingMax = false;
}

void AdmobVsMaxMediationManager::StartAdmob() {
  auto network = UnitNetwork(GetWorld().Services());
  if (!network) return;
  initAdmob = true;
  initingAdmob = true;
  // The completion can outlive the manager, so it looks the manager up through a handle.
  network->Initialize([self = Handle<AdmobVsMaxMediationManager>(this)] {
    if (AdmobVsMaxMediationManager* manager = self.Get()) manager->OnAdmobStarted();
  });
}

void AdmobVsMaxMediationManager::OnAdmobStarted() {
  // A MAX load that finished before this point priced no AdMob load; the next MAX load does.
  isInit = true;
  initingAdmob = false;
  AdsControl* hub = AdsControl::Instance();
  if (hub && hub->banner_type == 1) {
    if (AdmobBannerSide* banner = hub->admobBanner.Get()) banner->LoadBannerAdMob();
    hub->isCanShowBanner = true;
  }
  if (typeOpenAd == 1) InitOpenAds();
}

}  // namespace tw
