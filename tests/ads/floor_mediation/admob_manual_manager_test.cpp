/*
 * Checks AdMob loading over a list of price floors: tiers are asked one by one from the highest
 * value down, wrapping around to the top, until one fills. The loaded tier's floor divided by 1000
 * is its value per impression, which the hub compares with the MAX revenue to choose the network.
 * Most tests start through the hub with a JSON record and compare the units requested. Once an ad
 * closes or fails to show, loading begins again at the top.
 */
#include "ads/floor_mediation/admob_manual_manager.hpp"

#include <gtest/gtest.h>

#include "floor_fixture.hpp"

namespace tw::test {
namespace {

class FloorListTest : public FloorFixture {
 protected:
  /// Strategy 1 with interstitial tiers t5, t20, t10 and rewarded tier r8; the MAX units are scripted to fail
  /// unless a test fills them.
  void Start(const std::string& delay = R"("TimeDelayLoad":3,)") {
    Fail("fa");
    Fail("rw");
    // The tiers stand in the record as 5, 20, 10, so the request order t20, t10, t5 follows from
    // their values and not from their positions.
    hub->Init(R"({"TypeMediation":1,"MaxSDKKey":"key","IdFA":"fa","IdRW":"rw","IdOpenAds":"open",)" + delay +
              R"("ListManualIDFA":[{"Id":"t5","Value":5},{"Id":"t20","Value":20},{"Id":"t10","Value":10}],
                 "ListManualIDRW":[{"Id":"r8","Value":8}]})");
  }
  const std::vector<std::string> tiers{"t5", "t10", "t20"};
};

TEST_F(FloorListTest, FailingTiersAreWalkedFromTheHighestFloorDownAndAround) {
  for (const auto& t : tiers) Fail(t);
  Start();
  Watch(0.2, tiers);
  EXPECT_EQ(Units(), std::vector<std::string>{"t20"}) << "the first load comes with the SDK's completion";
  // Requests come 3.2 s apart, the fifth about 12.8 s after the first. Its failure still falls
  // inside the window, while a sixth request would need 16 s; hence five units and five logged
  // errors.
  Watch(15, tiers);
  EXPECT_EQ(Units(), (std::vector<std::string>{"t20", "t10", "t5", "t20", "t10"}));
  // One tier every delayTime: the 0.2 s load answer plus 3 s.
  EXPECT_NEAR(requests[1].time - requests[0].time, 3.2, 2 * kFrame);
  EXPECT_EQ(log.Count(LogLevel::Error, "interstitial ad failed to load an ad with error : NO_FILL"), 5);
}

struct DelayRow {
  const char* delay;  // the record's "TimeDelayLoad" member, if any
  double gap;         // seconds from one request to the next: the 0.2 s answer plus the step delay
};

class FloorListDelayTest : public FloorListTest, public ::testing::WithParamInterface<DelayRow> {};

TEST_P(FloorListDelayTest, UnusableStepDelaysFallBackToTwoSeconds) {
  for (const auto& t : tiers) Fail(t);
  Start(GetParam().delay);
  Watch(12, tiers);
  ASSERT_GE(requests.size(), 2u);
  EXPECT_NEAR(requests[1].time - requests[0].time, GetParam().gap, 2 * kFrame);
}

// A missing delay and -1 both become 2 s, giving 2 + 0.2 = 2.2 s between requests; 5 is used as
// given, so 5.2 s.
INSTANTIATE_TEST_SUITE_P(Delays, FloorListDelayTest,
                         ::testing::Values(DelayRow{"", 2.2}, DelayRow{R"("TimeDelayLoad":-1,)", 2.2},
                                           DelayRow{R"("TimeDelayLoad":5,)", 5.2}));

TEST_F(FloorListTest, TheWalkWaitsWhileGameTimeStands) {
  for (const auto& t : tiers) Fail(t);
  Start();
  Watch(1, tiers);
  // By now t20 has failed and its 3 s wait is running. Stopping game time must freeze that wait
  // rather than let it run out in the 30 s below.
  world.SetTimeScale(0);
  Watch(30, tiers);
  EXPECT_EQ(Units(), std::vector<std::string>{"t20"});
  world.SetTimeScale(1);
  // Less than 3 s of the wait remain, so this is long enough for t10 and too short for t5.
  Watch(3, tiers);
  EXPECT_EQ(Units(), (std::vector<std::string>{"t20", "t10"}));
}

TEST_F(FloorListTest, LoadedTierGivesItsFloorPerImpressionAndTheNextLoadStartsAtTheTop) {
  Fail("t20");
  Fill("t10");
  Start();
  // t20 fails and the 3 s step passes before t10 is asked, so its fill arrives shortly before the
  // 4 s are over.
  Watch(4, tiers);
  // The floor is divided in float and then widened; an exact comparison needs the expected value
  // built the same way.
  EXPECT_EQ(manual->GetFA(), static_cast<double>(10 / 1000.0f));
  EXPECT_EQ(manual->GetRW(), static_cast<double>(8 / 1000.0f));
  EXPECT_TRUE(hub->CheckFA());
  EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : "));

  int continued = 0;
  ASSERT_TRUE(hub->ShowFAAds([&] { ++continued; }));
  EXPECT_EQ(manual->GetFA(), -1) << "an ad on screen cannot be shown again";
  Watch(4, tiers);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(Units().back(), "t20");
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial ad full screen content closed."), 1);
}

TEST_F(FloorListTest, HubShowsAdmobOnlyWhenStrictlyDearer) {
  // This record names no tiers or MAX units. It only starts the SDKs, and the rows then load
  // through both managers directly.
  hub->Init(R"({"TypeMediation":1,"MaxSDKKey":"key"})");
  Run(0.5);
  struct Row {
    float floor;
    double max_revenue;
    const char* shows;
  };
  int i = 0;
  // Single precision decides the near ties: 10 / 1000.0f is slightly below the double 0.01, so MAX
  // shows, while 7 / 1000.0f is slightly above 0.007, so AdMob shows. The other two rows are
  // clear: 0.0101 against 0.01 and 0.005 against 0.02.
  for (Row row : {Row{10, 0.01, "SimAdNetworkA"}, Row{10.1f, 0.01, "SimAdNetworkB"}, Row{7, 0.007, "SimAdNetworkB"},
                  Row{5, 0.02, "SimAdNetworkA"}}) {
    SCOPED_TRACE(row.floor);
    // The increment comes after the tier name is built, so both units of a row share a number.
    // Fresh names keep the scripts of one row from affecting the next.
    const std::string tier = "tier" + std::to_string(i), max_unit = "max" + std::to_string(i++);
    Fill(tier);
    Fill(max_unit, row.max_revenue);
    manual->Init(std::make_shared<std::vector<StructID>>(std::vector<StructID>{{tier, row.floor}}), nullptr, nullptr,
                 3);
    manual->CallLoadFA();
    max->Init("key", max_unit, "rw", "", "open");
    max->LoadInterstitial();
    Run(1);
    ASSERT_EQ(manual->GetFA(), static_cast<double>(row.floor / 1000.0f));
    ASSERT_EQ(max->GetFA(), row.max_revenue);
    ASSERT_TRUE(hub->ShowFAAds());
    EXPECT_EQ(services.ad_screen->Current().network, row.shows);
    // Lets the ad close, since one still on screen would block the next row's show.
    Run(4);
  }
}

TEST_F(FloorListTest, RewardedAdPaysItsRewardAndReportsRevenueAsAdmob) {
  // The price differs from the floor of 8 / 1000: the report must carry the 2500 micros paid and
  // not the tier's value.
  behaviour->Script("r8", SimUnitScript{.price = 0.0025});
  Start();
  Run(1);
  EXPECT_EQ(manual->GetFA(), static_cast<double>(20 / 1000.0f));
  int rewarded = 0;
  ASSERT_TRUE(hub->ShowReward([&] { ++rewarded; }));
  EXPECT_EQ(log.Count(LogLevel::Info, "Showing Rw ad."), 1);
  Run(4);
  EXPECT_EQ(rewarded, 1);
  auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(Text(impressions[0], 0), "admob_sdk");
  EXPECT_EQ(Text(impressions[0], 1), "");
  EXPECT_EQ(Number(impressions[0], 3), static_cast<double>(2500 / 1e6f));
  ASSERT_EQ(attribution->Reports().size(), 1u);
  EXPECT_EQ(attribution->Reports()[0].source, "admob_sdk");
}

TEST_F(FloorListTest, ShowsWithoutAReadyAdLogAndOnScreenAdsBlockSilently) {
  for (const auto& t : tiers) Fail(t);
  Fail("r8");
  Start();
  Run(1);
  EXPECT_EQ(manual->GetRW(), -1);
  EXPECT_FALSE(manual->ShowFAAd());
  EXPECT_FALSE(manual->ShowAdRW());
  EXPECT_EQ(log.Count(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "RW ad is not ready yet."), 1);
  // The on-screen flag is checked before readiness, so the refused show leaves the error count at
  // 1.
  hub->isShowingAds = true;
  EXPECT_FALSE(manual->ShowFAAd());
  EXPECT_EQ(log.Count(LogLevel::Error, "Interstitial ad is not ready yet."), 1);
}

TEST_F(FloorListTest, AnEmptyListNeverLoadsThatFormat) {
  hub->Init(R"({"TypeMediation":1,"MaxSDKKey":"key","ListManualIDRW":[{"Id":"r8","Value":8}]})");
  // Watching the empty id as well shows that the missing interstitial list does not lead to a
  // request without a unit.
  Watch(2, {"r8", ""});
  EXPECT_EQ(Units(), std::vector<std::string>{"r8"});
  EXPECT_EQ(manual->GetFA(), -1);
}

TEST_F(FloorListTest, AShowFailureEndsTheBreakAndReloadsFromTheTop) {
  // The unit still loads, so ShowFAAds returns true and the failure comes only afterwards. The
  // callback must run even then, or the caller would never continue.
  behaviour->Script("t20", SimUnitScript{.show_fails = true});
  Start();
  Run(1);
  int continued = 0;
  ASSERT_TRUE(hub->ShowFAAds([&] { ++continued; }));
  // One second is shorter than the 3 s step delay, so the second t20 shows that this reload does
  // not wait for it.
  Watch(1, tiers);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(Units(), (std::vector<std::string>{"t20", "t20"})) << "the first load, then the reload at the top";
  EXPECT_TRUE(log.Contains("Interstitial ad failed to open full screen content with error : "));
}

}  // namespace
}  // namespace tw::test
