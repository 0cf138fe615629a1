/*
 * Checks how one ad impression becomes two analytics events, scaled by multipliers of the remote
 * config controller, and one attribution report with the unscaled value. While the controller is
 * fetching, impressions are held; they go out when the fetch is answered or when the controller is
 * destroyed. The fixture registers in-memory sinks, and the tests read back from them what was
 * sent and in which order.
 */
#include "ads/firebase_event.hpp"

#include <gtest/gtest.h>

#include "ads/remote_config_controller.hpp"
#include "ads_fakes.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/memory/analytics_memory_sink.hpp"

namespace tw::test {
namespace {

class RevenueTest : public WorldFixture {
 protected:
  RevenueTest() {
    world.Services().Provide<AnalyticsSink>(analytics);
    world.Services().Provide<AttributionSink>(attribution);
    world.Services().Provide<RemoteConfigService>(service);
    remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
    // Cleared by hand so that reports go out at once; a test that needs them held starts a fetch
    // with Reinit.
    remote->isFetching = false;
  }
  // Index 3 is "value" in the parameter order that the first test checks; std::get throws if it
  // does not hold a double.
  double Value(const AnalyticsEvent& e) { return std::get<double>(e.params[3].value); }

  std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
  std::shared_ptr<MemoryAttributionSink> attribution = std::make_shared<MemoryAttributionSink>();
  std::shared_ptr<FakeRemoteConfig> service = std::make_shared<FakeRemoteConfig>();
  RemoteConfigController* remote = nullptr;
};

TEST_F(RevenueTest, ReportsBothEventsAndOneUnscaledAttribution) {
  // Scales the second event only: 0.0125 stays as it is in ad_impression and becomes 0.0375 in
  // super_impression_ads.
  remote->value_super_impression_ads = 3;
  FirebaseEvent::LogEventAdsImpresstion(world, "applovin_max_sdk", "sim-a-inter", "INTER", 0.0125, "SimExchange");
  auto events = analytics->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "ad_impression");
  EXPECT_EQ(events[1].name, "super_impression_ads");
  const std::vector<std::string> names{"ad_platform", "ad_unit_name", "ad_format", "value", "currency", "ad_source"};
  for (const auto& e : events) {
    ASSERT_EQ(e.params.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(e.params[i].name, names[i]);
    EXPECT_EQ(std::get<std::string>(e.params[0].value), "applovin_max_sdk");
    EXPECT_EQ(std::get<std::string>(e.params[4].value), "USD");
    EXPECT_EQ(std::get<std::string>(e.params[5].value), "SimExchange");
  }
  EXPECT_DOUBLE_EQ(Value(events[0]), 0.0125);
  EXPECT_DOUBLE_EQ(Value(events[1]), 0.0375);
  EXPECT_EQ(attribution->Reports(), (std::vector<AdRevenueReport>{{"applovin_max_sdk", 0.0125, "USD"}}));
}

TEST_F(RevenueTest, ImpressionsDuringAFetchAreHeldAndSentWithTheNewMultipliers) {
  // Manual mode leaves the fetch open until Answer is called, so both impressions below fall
  // inside it.
  service->mode = FakeRemoteConfig::Mode::Manual;
  service->next = {{"value_impress_ads", "2"}};
  remote->Reinit();
  Frames(2);
  ASSERT_TRUE(remote->isFetching);
  // 7300 micros divided in float and then widened. Attribution must hand on exactly this double,
  // rounding included.
  const double micros_value = static_cast<double>(7300 / 1e6f);
  FirebaseEvent::LogEventAdsImpresstion(world, "admob_sdk", "", "", micros_value, "");
  FirebaseEvent::LogEventAdsImpresstion(world, "applovin_max_sdk", "u", "REWARDED", 0.02, "n");
  EXPECT_TRUE(analytics->Events().empty());
  EXPECT_TRUE(attribution->Reports().empty());
  service->Answer(RemoteTaskStatus::Completed);
  auto events = analytics->Events();
  // Each impression gives two events, in call order: 0 and 1 belong to the first, 2 and 3 to the
  // second. The even ones are scaled by the fetched 2.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_DOUBLE_EQ(Value(events[0]), 2 * micros_value);
  EXPECT_DOUBLE_EQ(Value(events[2]), 2 * 0.02);
  EXPECT_EQ(attribution->Reports(),
            (std::vector<AdRevenueReport>{{"admob_sdk", micros_value, "USD"}, {"applovin_max_sdk", 0.02, "USD"}}));
}

TEST_F(RevenueTest, ImpressionsHeldWhenTheControllerGoesAreStillSent) {
  service->mode = FakeRemoteConfig::Mode::Manual;
  remote->value_impress_ads = 4;
  remote->Reinit();
  Frames(2);
  ASSERT_TRUE(remote->isFetching);
  FirebaseEvent::LogEventAdsImpresstion(world, "applovin_max_sdk", "u", "INTER", 0.01, "n");
  // Nothing answers the fetch in this test, so only the controller's destruction can release the
  // held report.
  world.Destroy(&remote->GetNode());
  Frames(1);
  EXPECT_EQ(FirebaseEvent::HeldCount(), 0u);
  auto events = analytics->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_DOUBLE_EQ(Value(events[0]), 0.04);  // the multiplier the controller held when the report was made
  EXPECT_EQ(attribution->Reports(), (std::vector<AdRevenueReport>{{"applovin_max_sdk", 0.01, "USD"}}));
}

TEST_F(RevenueTest, WithoutAControllerTheMultipliersAreOne) {
  // A multiplier that outlived its controller would show up below as 2.5 instead of 0.5.
  remote->value_impress_ads = 5;
  world.Destroy(&remote->GetNode());
  Frames(1);
  FirebaseEvent::LogEventAdsImpresstion(world, "admob_sdk", "", "", 0.5, "");
  auto events = analytics->Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_DOUBLE_EQ(Value(events[0]), 0.5);
  EXPECT_EQ(attribution->Reports().size(), 1u);
}

}  // namespace
}  // namespace tw::test
