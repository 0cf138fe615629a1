#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_control.hpp"
#include "ads/mediation_strategy.hpp"
#include "fixtures/test_services.hpp"
#include "platform/core/world.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"

namespace tw::test {

/// A remote configuration service whose fetches answer as the test says: at once (next frame), never, or when
/// the test calls Answer().
class FakeRemoteConfig : public RemoteConfigService {
 public:
  enum class Mode { Complete, Fail, Manual };

  void CheckDependencies(World& world, DependencyDone done) override {
    world.Queue().Post([done, available = available] { done(available); });
  }
  void Fetch(World& world, double, FetchDone done) override {
    ++fetches;
    if (mode == Mode::Manual) {
      pending.push_back(std::move(done));
      return;
    }
    const RemoteTaskStatus status = mode == Mode::Complete ? RemoteTaskStatus::Completed : RemoteTaskStatus::Failed;
    if (status == RemoteTaskStatus::Completed) fetched = next;
    world.Queue().Post([done, status] { done(status); });
  }
  void Activate() override { active = fetched; }
  std::string GetValue(std::string_view key) const override {
    auto it = active.find(std::string(key));
    return it == active.end() ? std::string() : it->second;
  }
  /// Ends the oldest manual fetch now.
  void Answer(RemoteTaskStatus status) {
    if (pending.empty()) return;
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    if (status == RemoteTaskStatus::Completed) fetched = next;
    done(status);
  }

  bool available = true;
  Mode mode = Mode::Complete;
  std::map<std::string, std::string> next;  // what the next successful fetch brings
  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  std::vector<FetchDone> pending;
  int fetches = 0;
};

/// The first network's side of strategies 1 and 2, answering as the test sets it. A shown ad stays on screen
/// until the test ends it with Close().
class FakeMaxSide : public MaxSideStrategy {
 public:
  void Init(const std::string& key, const std::string&, const std::string&, const std::string&,
            const std::string&) override {
    ++inits;
    sdk_key = key;
  }
  double GetFA() override { return fa; }
  double GetRW() override { return rw; }
  bool ShowForceAds() override { return Show(fa, "inter"); }
  bool ShowRewarded() override { return Show(rw, "rewarded"); }
  bool ShowOpenAdIfReady() override { return Show(open ? 1 : -1, "open"); }
  void ShowBanner() override { shown.push_back("banner"); }
  void HiddenBanner() override { shown.push_back("hide banner"); }

  /// The end of the ad on screen, as a network's close event reports it.
  void Close(bool interstitial = true) {
    AdsControl* hub = AdsControl::Instance();
    if (!hub) return;
    hub->isShowingAds = false;
    hub->SetActiveBlockShowFAAds(false);
    if (interstitial) hub->CallActionFA();
  }

  double fa = -1;
  double rw = -1;
  bool open = false;
  bool show_starts = true;
  /// Runs inside a show call, to model a network that reports the end at once.
  std::function<void()> during_show;
  int inits = 0;
  std::string sdk_key;
  std::vector<std::string> shown;

 private:
  bool Show(double price, const char* what) {
    if (price == -1 || !show_starts) return false;
    shown.push_back(what);
    if (during_show) during_show();
    return true;
  }
};

/// The second network's floor list of strategy 1.
class FakeFloorList : public AdmobFloorListStrategy {
 public:
  void Init(StructIDList dataFA, StructIDList dataRW, StructIDList, float delay) override {
    listFA = std::move(dataFA);
    listRW = std::move(dataRW);
    delayTime = delay;
    ++inits;
  }
  double GetFA() override { return fa; }
  double GetRW() override { return rw; }
  bool ShowFAAd() override {
    shown.push_back("inter");
    return fa != -1;
  }
  bool ShowAdRW() override {
    shown.push_back("rewarded");
    return rw != -1;
  }

  double fa = -1;
  double rw = -1;
  StructIDList listFA, listRW;
  float delayTime = 0;
  int inits = 0;
  std::vector<std::string> shown;
};

/// The second network's waterfall of strategy 2.
class FakeWaterfall : public AdmobWaterfallStrategy {
 public:
  void Init(std::shared_ptr<DataAdmobAutoFloor>, std::shared_ptr<DataAdmobAutoFloor>,
            std::shared_ptr<DataAdmobAutoFloor>, float, float) override {
    ++inits;
  }
  bool GetFA() override { return fa; }
  bool GetRW() override { return rw; }
  bool ShowFAAd() override {
    shown.push_back("inter");
    return fa;
  }
  bool ShowAdRW() override {
    shown.push_back("rewarded");
    return rw;
  }
  bool fa = false;
  bool rw = false;
  int inits = 0;
  std::vector<std::string> shown;
};

/// Strategy 0.
class FakeBid : public BidMediationStrategy {
 public:
  void Init(const BidMediationSettings& s) override {
    settings = s;
    ++inits;
  }
  void ReInit(const BidMediationSettings& s) override {
    settings = s;
    ++reinits;
  }
  void ReInit(bool) override { ++reinit_checks; }
  bool GetFA() override { return fa; }
  bool ShowForceAds() override { return fa; }
  bool CheckRewardReady() override { return rw; }
  bool ShowRewarded() override { return rw; }
  void ShowBanner() override {}
  void HiddenBanner() override {}
  bool ShowOpenAdIfReady() override { return false; }

  bool fa = false;
  bool rw = false;
  int inits = 0, reinits = 0, reinit_checks = 0;
  BidMediationSettings settings;
};

/// A first-network side that really drives the scripted simulator for its app-open ads: it starts the SDK with
/// the record's key and loads one app-open ad, whose result ends the hub's start-up wait.
class SimOpenAdsSide : public MaxSideStrategy {
 public:
  void Init(const std::string& key, const std::string&, const std::string&, const std::string&,
            const std::string& idOpenAds) override {
    auto network = test::SimNetworkA(GetWorld());
    if (!network) return;
    unit = idOpenAds;
    network->SdkInitialized.Add(Handle<SimOpenAdsSide>(this), [this](const AdSdkConfiguration& c) {
      auto n = test::SimNetworkA(GetWorld());
      if (!c.success) return Done();
      n->Load(AdFormat::AppOpen, unit);
    });
    network->Events(AdFormat::AppOpen)
        .Loaded.Add(Handle<SimOpenAdsSide>(this), [this](const std::string&, const AdInfo&) { Done(); });
    network->Events(AdFormat::AppOpen)
        .LoadFailed.Add(Handle<SimOpenAdsSide>(this), [this](const std::string&, const AdError&) { Done(); });
    network->SetSdkKey(key);
    network->InitializeSdk();
  }
  double GetFA() override { return -1; }
  double GetRW() override { return -1; }
  bool ShowForceAds() override { return false; }
  bool ShowRewarded() override { return false; }
  bool ShowOpenAdIfReady() override { return false; }
  void ShowBanner() override {}
  void HiddenBanner() override {}

  std::string unit;

 private:
  void Done() {
    if (AdsControl* hub = AdsControl::Instance()) hub->isLoadOpenAdsDone = true;
  }
};

}  // namespace tw::test
