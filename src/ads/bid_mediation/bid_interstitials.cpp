// Interstitials of the bid-matched strategy: MAX keeps one loaded, each MAX load prices an AdMob load, and the
// dearer ready ad shows.

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"

namespace tw {

// The retry counter and faValueMax go in by reference and are kept by the load handler, so they
// must be members that live as long as the subscription.
void AdmobVsMaxMediationManager::InitializeInterstitialAds() {
  InitializeMaxFormat(AdFormat::Interstitial, interstitialSubscribed_, interstitialRetryAttempt, faValueMax,
                      &AdmobVsMaxMediationManager::LoadInterstitialAdAdmob,
                      &AdmobVsMaxMediationManager::LoadInterstitial);
}

void AdmobVsMaxMediationManager::LoadInterstitial() {
  if (auto network = Max()) network->Load(AdFormat::Interstitial, idFAMax);
}

void AdmobVsMaxMediationManager::LoadInterstitialAdAdmob(double v, bool withBenchmark) {
  LoadAdmob(kInterstitialAdmob, v, withBenchmark);
}

// Reloads from the last picked floor: a tier of 10 with a valueAdd of 2 aims at 12 per thousand,
// benchmark first.
void AdmobVsMaxMediationManager::CalLoadInter() { ReloadAdmob(kInterstitialAdmob); }

void AdmobVsMaxMediationManager::DestroyFAAdmob() { interstitialAdmob.Destroy(); }

// More than a getter: a successful pick also overwrites valueFAAdmob, the price ShowForceAds later
// compares.
std::string AdmobVsMaxMediationManager::GetIDFA(double curV) { return PickAdmob(kInterstitialAdmob, curV, false); }

std::string AdmobVsMaxMediationManager::GetIDFAWithBenchmark(double curV) {
  return PickAdmob(kInterstitialAdmob, curV, true);
}

bool AdmobVsMaxMediationManager::GetFA() {
  auto network = Max();
  if (initMax && network && network->IsReady(AdFormat::Interstitial, idFAMax)) return true;
  return interstitialAdmob.Ready();
}

// With faValueMax 0.012 and an AdMob tier of 10, MAX shows, since 0.012 beats 0.010; a tier of 15
// makes AdMob show.
bool AdmobVsMaxMediationManager::ShowForceAds() {
  AdsControl* hub = AdsControl::Instance();
  if (!hub || hub->isShowingAds) return false;
  auto network = Max();
  const bool maxReady = initMax && network && network->IsReady(AdFormat::Interstitial, idFAMax);
  return ShowDearer(*hub, AdFormat::Interstitial, idFAMax, maxReady, faValueMax, kInterstitialAdmob);
}

}  // namespace tw
