/*
 * Checks a waterfall that asks for one ad unit at a time: the manual floors from the highest value
 * down, then IdHi, then IdMe, then the top again after an extra pause. The tests start it through
 * the hub with a JSON record, script units to fail or fill, and compare which units were requested
 * and when. After a loaded ad has been shown and closed, the next load starts at the top.
 */
#include "ads/floor_mediation/admob_auto_floor_manager.hpp"

#include <gtest/gtest.h>

#include "floor_fixture.hpp"

namespace tw::test {
namespace {

class WaterfallTest : public FloorFixture {
 protected:
  /// Strategy 2 with the interstitial waterfall `fa` and delays 3 s per step and 10 s before a restart.
  void Start(const std::string& fa, const std::string& delays = R"("TimeDelayLoad":3,"TimeDelayReload":10)") {
    // With both MAX units failing, a ready interstitial or rewarded ad comes from the waterfall
    // unless a test fills them again.
    Fail("fa");
    Fail("rw");
    hub->Init(R"({"TypeMediation":2,"MaxSDKKey":"key","IdFA":"fa","IdRW":"rw","IdOpenAds":"open",)" + delays +
              R"(,"DataAdmobAutoFloorFA":)" + fa + "}");
  }
  static constexpr const char* kFull =
      R"({"ListManualID":[{"Id":"A","Value":5},{"Id":"B","Value":20}],"IdHi":"H","IdMe":"M"})";
  // The empty entry lets Watch record a request made with an empty id too.
  const std::vector<std::string> units{"A", "B", "H", "M", ""};
};

TEST_F(WaterfallTest, FloorsThenHighThenMediumThenAPauseBeforeTheTop) {
  for (const auto& u : units) Fail(u);
  Start(kFull);
  // Counted from the first request, the others come at about 3.2, 6.4, 9.6, 22.8 and 26 s; a
  // seventh would need 29.2 s, so 27 s holds exactly six.
  Watch(27, units);
  ASSERT_EQ(Units(), (std::vector<std::string>{"B", "A", "H", "M", "B", "A"}));
  // Each failure waits 3 s; the exhausted step waits 10 s more before the highest floor is asked again.
  EXPECT_NEAR(requests[1].time - requests[0].time, 3.2, 2 * kFrame);
  EXPECT_NEAR(requests[4].time - requests[3].time, 13.2, 2 * kFrame);
}

TEST_F(WaterfallTest, HighAndMediumAloneStillCycle) {
  Fail("H");
  Fail("M");
  Start(R"({"IdHi":"H","IdMe":"M"})");
  Watch(25, units);
  EXPECT_EQ(Units(), (std::vector<std::string>{"H", "M", "H", "M"}));
  EXPECT_NEAR(requests[2].time - requests[1].time, 13.2, 2 * kFrame);
}

TEST_F(WaterfallTest, EmptyMediumIdFailsAndUnusableReloadMeansNoExtraPause) {
  Fail("B");
  Fail("A");
  Fail("H");
  Start(R"({"ListManualID":[{"Id":"A","Value":5},{"Id":"B","Value":20}],"IdHi":"H","IdMe":""})",
        R"("TimeDelayLoad":3,"TimeDelayReload":-3)");
  Watch(14, units);
  ASSERT_EQ(Units(), (std::vector<std::string>{"B", "A", "H", "", "B"}));
  // The gap is 3 s and not 3.2 s because the empty id fails without the 0.2 s load answer, and the
  // reload delay of -3 adds nothing.
  EXPECT_NEAR(requests[4].time - requests[3].time, 3, 3 * kFrame);
  EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : Invalid ad unit id."));
}

TEST_F(WaterfallTest, SuccessAtTheHighIdRestartsAtTheTopAfterTheAdCloses) {
  Fail("B");
  Fail("A");
  Start(kFull);
  // B and A use up about 6.4 s with their answers and step delays, so H is asked and filled within
  // the 8 s.
  Watch(8, units);
  ASSERT_EQ(Units(), (std::vector<std::string>{"B", "A", "H"}));
  EXPECT_TRUE(waterfall->GetFA());
  EXPECT_FALSE(waterfall->GetRW()) << "no rewarded waterfall";
  int continued = 0;
  ASSERT_TRUE(hub->ShowFAAds([&] { ++continued; }));
  Watch(4, units);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Units().back(), "B");
}

TEST_F(WaterfallTest, AReadyAdmobAdWinsWhateverMaxPays) {
  Start(kFull);
  // Replaces the failure scripted in Start. A revenue of 5.0 is far above what the floors stand
  // for (20 / 1000), so a price comparison would pick MAX.
  Fill("fa", 5.0);
  hub->Init("");  // ignored: the first start happens once
  Run(1);
  ASSERT_EQ(max->GetFA(), 5.0);
  ASSERT_TRUE(waterfall->GetFA());
  ASSERT_TRUE(hub->ShowFAAds());
  EXPECT_EQ(services.ad_screen->Current().network, "SimAdNetworkB");
  Run(4);
  EXPECT_FALSE(hub->isShowingAds);
}

TEST_F(WaterfallTest, RewardedAdPaysOnceAndReportsRevenue) {
  // A price of 0.004 is paid as 4000 micros, which is the amount expected in the report below.
  behaviour->Script("RH", SimUnitScript{.price = 0.004});
  hub->Init(R"({"TypeMediation":2,"MaxSDKKey":"key","DataAdmobAutoFloorRW":{"IdHi":"RH","IdMe":"RM"}})");
  Run(1);
  EXPECT_FALSE(waterfall->GetFA());
  EXPECT_TRUE(hub->CheckRW());
  int rewarded = 0;
  ASSERT_TRUE(hub->ShowReward([&] { ++rewarded; }));
  EXPECT_EQ(log.Count(LogLevel::Info, "Showing Rw ad."), 0);
  Run(4);
  EXPECT_EQ(rewarded, 1);
  ASSERT_EQ(Impressions().size(), 1u);
  EXPECT_EQ(Text(Impressions()[0], 0), "admob_sdk");
  EXPECT_EQ(Number(Impressions()[0], 3), static_cast<double>(4000 / 1e6f));
}

TEST_F(WaterfallTest, AShorterWaterfallAfterANewRecordRestartsWithThePause) {
  for (const auto& u : units) Fail(u);
  Start(kFull);
  Watch(7, units);  // B, A, H asked; the step now points at M
  ASSERT_EQ(Units(), (std::vector<std::string>{"B", "A", "H"}));
  // H has failed; the next step would be M, which the refetched record no longer has.
  auto shorter = std::make_shared<DataAdmobAutoFloor>();
  shorter->IdHi = "H";
  // Init during the pending retry starts no load of its own. The old step no longer fits, so the
  // walk counts as exhausted and H, now the top, is asked again 13.2 s after its last request.
  waterfall->Init(shorter, nullptr, nullptr, 3, 10);
  Watch(14, units);
  ASSERT_EQ(Units(), (std::vector<std::string>{"B", "A", "H", "H"}));
  EXPECT_NEAR(requests[3].time - requests[2].time, 0.2 + 3 + 10, 2 * kFrame);
}

}  // namespace
}  // namespace tw::test
