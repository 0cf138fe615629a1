#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_control.hpp"
#include "ads/floor_mediation/admob_auto_floor_manager.hpp"
#include "ads/floor_mediation/admob_banner.hpp"
#include "ads/floor_mediation/admob_manual_manager.hpp"
#include "ads/floor_mediation/max_mediation.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/memory/analytics_memory_sink.hpp"
#include "platform/services/sim/ad_sim_behaviour.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"
#include "platform/services/sim/sim_ad_network_b.hpp"
#include "platform/services/sim/sim_schedule.hpp"

namespace tw::test {

/// A hub with the real floor-strategy components on scripted simulators of both networks, and memory sinks for
/// the revenue reports. Each unit answers as scripted; unscripted units fill at 0.01 $ after 0.2 s.
class FloorFixture : public WorldFixture {
 protected:
  FloorFixture() {
    world.Services().Provide<AnalyticsSink>(analytics);
    world.Services().Provide<AttributionSink>(attribution);
    network_a = std::make_shared<SimAdNetworkA>(behaviour, ConsentGeography::Gdpr);
    network_a->Attach(world);
    world.Services().Provide<AuctionAdNetwork>(network_a);
    network_b = std::make_shared<SimAdNetworkB>(behaviour);
    network_b->Attach(world);
    world.Services().Provide<UnitAdNetwork>(network_b);
    Node* node = world.CreateNode("AdsControl");
    hub = node->AddComponent<AdsControl>();
    // As the game's content places them (the test program does not link the content library).
    max = node->AddComponent<MaxMediation>();
    manual = node->AddComponent<AdmobManualManager>();
    waterfall = node->AddComponent<AdmobAutoFloorManager>();
    banner = node->AddComponent<AdmobBanner>();
    hub->maxMediation = Handle<MaxSideStrategy>(max);
    hub->admobManualManager = Handle<AdmobFloorListStrategy>(manual);
    hub->admobAutoFloorManager = Handle<AdmobWaterfallStrategy>(waterfall);
    hub->admobBanner = Handle<AdmobBannerSide>(banner);
  }

  void Fail(const std::string& unit) { behaviour->Script(unit, SimUnitScript{.fill = false}); }
  void Fill(const std::string& unit, double price = 0.01) { behaviour->Script(unit, SimUnitScript{.price = price}); }

  /// Steps frame by frame for `seconds` of frame time, noting in `requests` every AdMob load request of the
  /// watched units, in order, with the game time it was made at.
  struct Request {
    std::string unit;
    double time;
  };
  void Watch(double seconds, const std::vector<std::string>& units) {
    const int n = static_cast<int>(seconds / kFrame + 0.999);
    for (int i = 0; i < n; ++i) {
      world.Step(kFrame);
      for (const std::string& unit : units) {
        const int now = network_b->LoadRequests(unit);
        for (int& seen = seen_[unit]; seen < now; ++seen) requests.push_back({unit, world.GetTime().time});
      }
    }
  }
  std::vector<std::string> Units() const {
    std::vector<std::string> out;
    for (const Request& r : requests) out.push_back(r.unit);
    return out;
  }

  std::vector<AnalyticsEvent> Impressions() const {
    std::vector<AnalyticsEvent> out;
    for (const AnalyticsEvent& e : analytics->Events())
      if (e.name == "ad_impression") out.push_back(e);
    return out;
  }
  static std::string Text(const AnalyticsEvent& e, int i) { return std::get<std::string>(e.params[i].value); }
  static double Number(const AnalyticsEvent& e, int i) { return std::get<double>(e.params[i].value); }

  std::shared_ptr<AdSimBehaviour> behaviour = AdSimBehaviour::Scripted();
  std::shared_ptr<SimAdNetworkA> network_a;
  std::shared_ptr<SimAdNetworkB> network_b;
  std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
  std::shared_ptr<MemoryAttributionSink> attribution = std::make_shared<MemoryAttributionSink>();
  AdsControl* hub = nullptr;
  MaxMediation* max = nullptr;
  AdmobManualManager* manual = nullptr;
  AdmobAutoFloorManager* waterfall = nullptr;
  AdmobBanner* banner = nullptr;
  std::vector<Request> requests;

 private:
  std::map<std::string, int> seen_;
};

}  // namespace tw::test
