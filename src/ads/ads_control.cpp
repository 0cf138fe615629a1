/*
 * Resolves the mediation record and routes each ad request by its TypeMediation: 0 goes to the bid
 * strategy, 1 to the Max side or the manual floor list, 2 to the Max side or the auto-floor
 * waterfall. Init and ReInitAllData lead to Apply, which resolves the record before it starts the
 * strategies that read it; until isInit is set, checks and shows answer false. Two slots carry the
 * callers' continuations: faAction is run by the end report of an interstitial, rwAction by
 * OnFrame once a reward event has raised isGetReward.
 */
#include "ads/ads_control.hpp"

#include "ads/ads_manager.hpp"
#include "ads/networks/ad_networks.hpp"
#include "ads/remote_config_controller.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/auction_ad_network.hpp"

namespace tw {
namespace {

// The returned pointer aims at one member but shares ownership of the whole record, so a
// strategy's list stays valid after a refetch replaces the hub's record. The record must not be
// null, since it is dereferenced here.
template <class T>
std::shared_ptr<T> Part(const std::shared_ptr<DataAdsMediationConfig>& record, T DataAdsMediationConfig::*member) {
  return std::shared_ptr<T>(record, &((*record).*member));
}

// Runs a continuation taken out of its slot first, so one that stores a new continuation keeps it.
void RunTaken(std::function<void()>& slot) {
  std::function<void()> action = std::move(slot);
  // A moved-from std::function has an unspecified value, so the slot is emptied explicitly;
  // otherwise a second call might run the action again.
  slot = nullptr;
  if (action) action();
}

}  // namespace

void AdsControl::OnCreate() {
  GetWorld().SurviveSceneLoads(&GetNode());
  instance = Handle<AdsControl>(this);
}

void AdsControl::OnDestroy() {
  // If a newer hub has already taken the slot, destroying the older one must not clear it.
  if (instance.Get() == this) instance.Reset();
}

void AdsControl::OnFrame() {
  // The exchange reads and clears the flag in one atomic step, so an event raised by another
  // thread in between is not lost. Two events before the same frame pay once.
  if (isGetReward.exchange(false)) RunTaken(rwAction);
}

void AdsControl::Init() {
  RemoteConfigController* remote = RemoteConfigController::Instance();
  Init(remote ? remote->my_mediation : std::string());
}

void AdsControl::Init(const std::string& text) {
  if (isInit) return;
  Apply(text, true);
}

void AdsControl::ReInitAllData(const std::string& text) {
  // A refetch that ends before the first start must still end the start-up wait, as the first start would.
  if (!isInit) return Init(text);
  Apply(text, false);
}

// Sets isInit even when no record comes out, so isInit alone does not make the record usable:
// callers test the pointer or go through Type(), which gives -1 for a null record.
void AdsControl::ResolveRecord(const std::string& text) {
  if (RemoteConfigController* remote = RemoteConfigController::Instance()) {
    banner_collab = remote->banner_collab;
    banner_type = remote->banner_type;
    if (NativeAdsSide* native = nativeAdmobManager.Get()) native->InitNativeData(remote->ads_config_native);
  }
  dataAdsMediationConfig = ResolveMediationRecord(PrefsOf(GetWorld().Services()), text, defaultData, nameDefaultData);
  isInit = true;
}

// Needs a resolved record: both callers return early on a null one.
BidMediationSettings AdsControl::BidSettings() const {
  const auto& r = dataAdsMediationConfig;
  BidMediationSettings s;
  s.maxSDK = r->MaxSDKKey;
  s.idFA = r->IdFA;
  s.idRW = r->IdRW;
  s.idBN = r->IdBN;
  s.idOpenAds = r->IdOpenAds;
  s.idOpenAdsAdmob = r->IdOpenAdsAdmob;
  s.typeOpenAds = r->TypeOpenAds;
  s.listFA = Part(r, &DataAdsMediationConfig::ListIDAddValueFA);
  s.listRW = Part(r, &DataAdsMediationConfig::ListIDAddValueRW);
  s.valueAdd = r->ValueAdd;
  s.benchmarkFA = Part(r, &DataAdsMediationConfig::BenchmarkFA);
  s.benchmarkRW = Part(r, &DataAdsMediationConfig::BenchmarkRW);
  return s;
}

void AdsControl::Apply(const std::string& text, bool first) {
  ResolveRecord(text);
  const auto& r = dataAdsMediationConfig;
  if (!r) {
    // Without a record no strategy is started, so the first start marks the open-ad load as done
    // itself.
    if (first) isLoadOpenAdsDone = true;
    return;
  }
  if (AdmobBannerSide* banner = admobBanner.Get()) banner->Init(r->IdBNAdmob);
  MaxSideStrategy* max = maxMediation.Get();
  // Types 1 and 2 start the Max side together with one AdMob strategy, as their shows choose
  // between the two; type 0 starts the bid strategy alone. A side that is not wired up in the
  // editor data is skipped.
  switch (r->TypeMediation) {
    case 2:
      if (max) max->Init(r->MaxSDKKey, r->IdFA, r->IdRW, r->IdBN, r->IdOpenAds);
      if (AdmobWaterfallStrategy* autoFloor = admobAutoFloorManager.Get())
        autoFloor->Init(Part(r, &DataAdsMediationConfig::DataAdmobAutoFloorFA),
                        Part(r, &DataAdsMediationConfig::DataAdmobAutoFloorRW), nullptr, r->TimeDelayLoad,
                        r->TimeDelayReload);
      break;
    case 1:
      if (max) max->Init(r->MaxSDKKey, r->IdFA, r->IdRW, r->IdBN, r->IdOpenAds);
      if (AdmobFloorListStrategy* manual = admobManualManager.Get())
        manual->Init(Part(r, &DataAdsMediationConfig::ListManualIDFA), Part(r, &DataAdsMediationConfig::ListManualIDRW),
                     nullptr, r->TimeDelayLoad);
      break;
    case 0:
      if (BidMediationStrategy* bid = admobVsMaxMediationManager.Get()) bid->Init(BidSettings());
      break;
  }
}

void AdsControl::CheckOnPause() {
  if (!isInit || Type() != 0) return;
  if (BidMediationStrategy* bid = admobVsMaxMediationManager.Get()) bid->ReInit(false);
}

void AdsControl::ReInitMediation() {
  Log::Info("ReInitMediation");
  if (!isInit) {
    RemoteConfigController* remote = RemoteConfigController::Instance();
    ResolveRecord(remote ? remote->my_mediation : std::string());
  }
  if (!dataAdsMediationConfig) return;
  if (AdmobBannerSide* banner = admobBanner.Get()) banner->Init(dataAdsMediationConfig->IdBNAdmob);
  // Types 1 and 2 get only their banner unit refreshed here; the bid strategy alone is started
  // again with new settings.
  if (Type() != 0) return;
  if (BidMediationStrategy* bid = admobVsMaxMediationManager.Get()) bid->ReInit(BidSettings());
}

// For the Max side and the manual list -1 means no ad is ready, while the waterfall answers yes or
// no. One ready side is enough.
bool AdsControl::CheckFA() {
  if (!isInit) return false;
  MaxSideStrategy* max = maxMediation.Get();
  switch (Type()) {
    case 0: {
      BidMediationStrategy* bid = admobVsMaxMediationManager.Get();
      return bid && bid->GetFA();
    }
    case 1: {
      AdmobFloorListStrategy* manual = admobManualManager.Get();
      return (max && max->GetFA() != -1) || (manual && manual->GetFA() != -1);
    }
    case 2: {
      AdmobWaterfallStrategy* autoFloor = admobAutoFloorManager.Get();
      return (max && max->GetFA() != -1) || (autoFloor && autoFloor->GetFA());
    }
    default: return false;
  }
}

bool AdsControl::ShowFAAds() {
  // Drops a continuation left by an earlier request, so the end of this ad cannot run it.
  // AdsManager uses this overload and keeps its continuation itself.
  faAction = nullptr;
  if (!isInit) return false;
  MaxSideStrategy* max = maxMediation.Get();
  switch (Type()) {
    case 0: {
      BidMediationStrategy* bid = admobVsMaxMediationManager.Get();
      return bid && bid->GetFA() && bid->ShowForceAds();
    }
    case 1: {
      AdmobFloorListStrategy* manual = admobManualManager.Get();
      const double max_value = max ? max->GetFA() : -1;
      // The higher value wins and a tie goes to Max: manual 2.5 against Max 2.0 shows manual, 2.0
      // against 2.0 shows Max. A missing Max side counts as -1, so any manual value above that
      // wins.
      if (manual && manual->GetFA() > max_value) return manual->ShowFAAd();
      return max && max->ShowForceAds();
    }
    case 2: {
      AdmobWaterfallStrategy* autoFloor = admobAutoFloorManager.Get();
      // The waterfall reports no value to compare, so it goes first whenever it is ready and Max
      // is the fallback.
      if (autoFloor && autoFloor->GetFA()) return autoFloor->ShowFAAd();
      return max && max->ShowForceAds();
    }
    default: return false;
  }
}

bool AdsControl::ShowFAAds(std::function<void()> action) {
  faAction = std::move(action);
  if (!isInit || !dataAdsMediationConfig) {
    // Nothing can be shown yet, so the caller goes straight on: on this path the action has
    // already run when false is returned.
    CallActionFA();
    return false;
  }
  std::function<void()> kept = std::move(faAction);
  const bool started = ShowFAAds();  // clears faAction, so put the caller's back after routing
  faAction = std::move(kept);
  return started;
}

bool AdsControl::CheckRW() {
  if (!isInit) return false;
  MaxSideStrategy* max = maxMediation.Get();
  switch (Type()) {
    case 0: {
      BidMediationStrategy* bid = admobVsMaxMediationManager.Get();
      return bid && bid->CheckRewardReady();
    }
    case 1: {
      AdmobFloorListStrategy* manual = admobManualManager.Get();
      return (manual && manual->GetRW() != -1) || (max && max->GetRW() != -1);
    }
    case 2: {
      AdmobWaterfallStrategy* autoFloor = admobAutoFloorManager.Get();
      return (autoFloor && autoFloor->GetRW()) || (max && max->GetRW() != -1);
    }
    default: return false;
  }
}

bool AdsControl::ShowReward(std::function<void()> action) {
  // Stored before routing, so the reward is already in place when the ad's events arrive.
  rwAction = std::move(action);
  if (!isInit || !dataAdsMediationConfig) return false;
  MaxSideStrategy* max = maxMediation.Get();
  bool started = false;
  switch (Type()) {
    case 0: {
      BidMediationStrategy* bid = admobVsMaxMediationManager.Get();
      started = bid && bid->ShowRewarded();
      break;
    }
    case 1: {
      AdmobFloorListStrategy* manual = admobManualManager.Get();
      const double max_value = max ? max->GetRW() : -1;
      started = (manual && manual->GetRW() > max_value) ? manual->ShowAdRW() : (max && max->ShowRewarded());
      break;
    }
    case 2: {
      AdmobWaterfallStrategy* autoFloor = admobAutoFloorManager.Get();
      started = (autoFloor && autoFloor->GetRW()) ? autoFloor->ShowAdRW() : (max && max->ShowRewarded());
      break;
    }
    default: break;
  }
  if (!started) rwAction = nullptr;
  return started;
}

void AdsControl::ShowBanner() {
  if (!isInit) return;
  const int type = Type();
  if (type == 0) {
    if (BidMediationStrategy* bid = admobVsMaxMediationManager.Get()) bid->ShowBanner();
  } else if (type == 1 || type == 2) {
    // A non-zero banner_type picks the AdMob banner, zero the Max one. The bid strategy above is
    // not given this choice.
    if (banner_type != 0) {
      if (AdmobBannerSide* banner = admobBanner.Get()) banner->ShowAdmobBanner();
    } else if (MaxSideStrategy* max = maxMediation.Get()) {
      max->ShowBanner();
    }
  }
}

void AdsControl::HiddenBanner() {
  if (!isInit) return;
  const int type = Type();
  if (type == 0) {
    if (BidMediationStrategy* bid = admobVsMaxMediationManager.Get()) bid->HiddenBanner();
  } else if (type == 1 || type == 2) {
    // Must branch as ShowBanner does, or the call would reach a side whose banner is not the one
    // on screen.
    if (banner_type != 0) {
      if (AdmobBannerSide* banner = admobBanner.Get()) banner->HiddenAdmobBanner();
    } else if (MaxSideStrategy* max = maxMediation.Get()) {
      max->HiddenBanner();
    }
  }
}

bool AdsControl::ShowOpenAds() {
  if (!isInit) return false;
  const int type = Type();
  if (type == 0) {
    BidMediationStrategy* bid = admobVsMaxMediationManager.Get();
    return bid && bid->ShowOpenAdIfReady();
  }
  if (type == 1 || type == 2) {
    MaxSideStrategy* max = maxMediation.Get();
    return max && max->ShowOpenAdIfReady();
  }
  return false;
}

// The order matters. The flag drops first, because AdsManager treats a request as having no ad
// ready while it is set. The next ad is requested before any continuation runs, since a
// continuation may ask for an ad again. load_next must hold a callable: an empty std::function
// throws when called.
void AdsControl::ReportFullScreenAdEnded(bool interstitial, const std::function<void()>& load_next) {
  AdsControl* hub = Instance();
  if (hub) hub->isShowingAds = false;
  load_next();
  if (!hub) return;
  hub->SetActiveBlockShowFAAds(false);
  if (interstitial) hub->CallActionFA();
}

void AdsControl::SetActiveBlockShowFAAds(bool active) {
  if (active) return;
  if (AdsManager* placements = AdsManager::Instance()) placements->DeactiveAdsBreak();
}

void AdsControl::CallActionFA() { RunTaken(faAction); }

void AdsControl::ManagerExistingPrivacySettings() {
  auto network = AuctionNetwork(GetWorld().Services());
  if (network && network->Configuration().geography == ConsentGeography::Gdpr)
    network->ShowConsentFlowForExistingUser([] {});
}

void AdsControl::ShowBannerFirstGame() {
  // The handle is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while captures would die with the temporary lambda at the first suspension.
  StartRoutine([](Handle<AdsControl> self) -> Routine {
    while (self && !self->isCanShowBanner) co_await NextFrame{};
    // In scene 0 the banner waits one more frame, once. The handle is tested again after each wait
    // because the hub may be destroyed meanwhile.
    if (self && self->GetWorld().ActiveSceneIndex() == 0) co_await NextFrame{};
    if (AdsControl* hub = self.Get()) hub->ShowBanner();
  }(Handle<AdsControl>(this)));
}

}  // namespace tw
