#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ads_control.hpp"
#include "ads/bid_mediation/admob_vs_max_mediation_manager.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/memory/analytics_memory_sink.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"
#include "platform/services/sim/sim_ad_network_b.hpp"
#include "platform/services/sim/sim_schedule.hpp"

namespace tw::test {

/// The AdMob banner as the strategy sees it: records what it was asked.
class RecordingAdmobBanner : public AdmobBannerSide {
 public:
  void Init(const std::string& id) override { calls.push_back("init " + id); }
  void ShowAdmobBanner() override { calls.push_back("show"); }
  void HiddenAdmobBanner() override { calls.push_back("hide"); }
  void LoadBannerAdMob() override { calls.push_back("load"); }
  std::vector<std::string> calls;
};

/// The record the tests start from: MAX units "max-*", AdMob tiers 20, 5, 10 (out of order on purpose) for both
/// formats, margin 1, and benchmarks of 15.
inline std::string BidRecord(int typeOpenAds = 0, const std::string& key = "key") {
  return R"({"TypeMediation":0,"TypeOpenAds":)" + std::to_string(typeOpenAds) + R"(,"MaxSDKKey":")" + key +
         R"(","IdOpenAds":"max-open","IdFA":"max-fa","IdRW":"max-rw","IdBN":"max-bn","IdOpenAdsAdmob":"admob-open",)"
         R"("ValueAdd":1,)"
         R"("ListIDAddValueFA":[{"Id":"fa-20","Value":20},{"Id":"fa-5","Value":5},{"Id":"fa-10","Value":10}],)"
         R"("ListIDAddValueRW":[{"Id":"rw-20","Value":20},{"Id":"rw-5","Value":5},{"Id":"rw-10","Value":10}],)"
         R"("BenchmarkFA":{"Id":"fa-bench","Value":15},"BenchmarkRW":{"Id":"rw-bench","Value":15}})";
}

inline SimUnitScript Fill(double price, double show_seconds = 0.5) {
  SimUnitScript s;
  s.price = price;
  s.load_delay = 0.2;
  s.show_seconds = show_seconds;
  return s;
}

inline SimUnitScript NoFill() {
  SimUnitScript s;
  s.fill = false;
  s.load_delay = 0.2;
  return s;
}

/// Both simulated networks, scripted per unit, the hub and the strategy on the hub's node, and memory sinks for
/// the revenue reports.
class BidFixture : public WorldFixture {
 protected:
  BidFixture() {
    world.Services().Provide<AnalyticsSink>(analytics);
    world.Services().Provide<AttributionSink>(attribution);
  }

  /// Installs the networks and the hub, and initialises the hub with `record`.
  void Start(const std::string& record, int banner_type = 0, ConsentGeography geography = ConsentGeography::Other) {
    a = std::make_shared<SimAdNetworkA>(behaviour, geography);
    a->Attach(world);
    world.Services().Provide<AuctionAdNetwork>(a);
    b = std::make_shared<SimAdNetworkB>(behaviour);
    b->Attach(world);
    world.Services().Provide<UnitAdNetwork>(b);
    Node* node = world.CreateNode("AdsControl");
    hub = node->AddComponent<AdsControl>();
    hub->banner_type = banner_type;
    banner = node->AddComponent<RecordingAdmobBanner>();
    hub->admobBanner = Handle<AdmobBannerSide>(banner);
    bid = node->AddComponent<AdmobVsMaxMediationManager>();
    hub->admobVsMaxMediationManager = Handle<BidMediationStrategy>(bid);
    hub->Init(record);
  }

  /// Which network's ad is on screen: "A" (MAX), "B" (AdMob) or "" for none.
  std::string OnScreen() const {
    const SimAd& screen = services.ad_screen->Current();
    if (!screen.showing) return "";
    return screen.network == "SimAdNetworkA" ? "A" : "B";
  }

  std::vector<AnalyticsEvent> Impressions() const {
    std::vector<AnalyticsEvent> out;
    for (const AnalyticsEvent& e : analytics->Events())
      if (e.name == "ad_impression") out.push_back(e);
    return out;
  }

  std::shared_ptr<AdSimBehaviour> behaviour = AdSimBehaviour::Scripted(Fill(0.01));
  std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
  std::shared_ptr<MemoryAttributionSink> attribution = std::make_shared<MemoryAttributionSink>();
  std::shared_ptr<SimAdNetworkA> a;
  std::shared_ptr<SimAdNetworkB> b;
  AdsControl* hub = nullptr;
  RecordingAdmobBanner* banner = nullptr;
  AdmobVsMaxMediationManager* bid = nullptr;
};

}  // namespace tw::test
