#include <gtest/gtest.h>

#include <ostream>

#include "bid_fixture.hpp"

namespace tw::test {
namespace {

using Interstitials = BidFixture;

std::string Text(const AnalyticsEvent& e, std::size_t i) { return std::get<std::string>(e.params[i].value); }
double Number(const AnalyticsEvent& e, std::size_t i) { return std::get<double>(e.params[i].value); }

TEST_F(Interstitials, MaxPriceLoadsTheAdmobTierAndTheCheaperSideLosesInOneUnit) {
  behaviour->Script("max-fa", Fill(0.006));
  behaviour->Script("fa-10", Fill(0.0123));
  Start(BidRecord(2));
  EXPECT_FALSE(hub->CheckFA());
  Run(1);
  // 0.006 + 1 per thousand: target 7, the tier of 10.
  EXPECT_EQ(b->LoadRequests("fa-10"), 1);
  EXPECT_DOUBLE_EQ(bid->faValueMax, 0.006);
  EXPECT_DOUBLE_EQ(bid->valueFAAdmob, 10);
  EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : "));
  EXPECT_TRUE(hub->CheckFA());
  // 0.006 against 0.010 per impression: AdMob shows.
  int ended = 0;
  EXPECT_TRUE(hub->ShowFAAds([&] { ++ended; }));
  EXPECT_EQ(OnScreen(), "B");
  EXPECT_TRUE(hub->isShowingAds);
  EXPECT_FALSE(bid->ShowForceAds());  // one full-screen ad at a time
  Run(0.6);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(log.Contains("Interstitial ad full screen content closed."));

  auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(Text(impressions[0], 0), "admob_sdk");
  EXPECT_EQ(Text(impressions[0], 1), "");
  EXPECT_EQ(Text(impressions[0], 2), "");
  EXPECT_EQ(Text(impressions[0], 5), "");
  EXPECT_DOUBLE_EQ(Number(impressions[0], 3), static_cast<double>(12300 / 1000000.0f));
  ASSERT_EQ(attribution->Reports().size(), 1u);
  EXPECT_EQ(attribution->Reports()[0].source, "admob_sdk");

  // Only MAX is ready now: MAX shows, and its report carries the unit, format, revenue and network.
  bid->DestroyFAAdmob();
  bid->StopAllRoutines();
  bid->interstitialAdmob.SetLoading(true);  // keep the AdMob side out of this show
  EXPECT_TRUE(hub->ShowFAAds([&] { ++ended; }));
  EXPECT_EQ(OnScreen(), "A");
  Run(0.6);
  EXPECT_EQ(ended, 2);
  impressions = Impressions();
  ASSERT_EQ(impressions.size(), 2u);
  EXPECT_EQ(Text(impressions[1], 0), "applovin_max_sdk");
  EXPECT_EQ(Text(impressions[1], 1), "max-fa");
  EXPECT_EQ(Text(impressions[1], 2), "INTER");
  EXPECT_DOUBLE_EQ(Number(impressions[1], 3), 0.006);
  EXPECT_EQ(Text(impressions[1], 5), "SimExchange");
  EXPECT_EQ(attribution->Reports().size(), 2u);
  EXPECT_EQ(a->LoadRequests(AdFormat::Interstitial, "max-fa"), 2);
}

struct PriceRow {
  double max_revenue;
  float tier_value;
  const char* shows;
};

void PrintTo(const PriceRow& row, std::ostream* os) {
  *os << "MAX " << row.max_revenue << " against tier " << row.tier_value << " shows " << row.shows;
}

class InterstitialPrices : public BidFixture, public ::testing::WithParamInterface<PriceRow> {};

TEST_P(InterstitialPrices, DearerReadyAdShowsTiesGoToAdmob) {
  const PriceRow row = GetParam();
  behaviour->Script("max-fa", Fill(row.max_revenue));
  // One tier: every pick takes it.
  Start(
      R"({"TypeMediation":0,"TypeOpenAds":2,"MaxSDKKey":"k","IdFA":"max-fa","ListIDAddValueFA":[{"Id":"only","Value":)" +
      std::to_string(row.tier_value) + "}]}");
  Run(1);
  ASSERT_TRUE(bid->interstitialAdmob.Ad());
  ASSERT_TRUE(a->IsReady(AdFormat::Interstitial, "max-fa"));
  EXPECT_TRUE(bid->ShowForceAds());
  EXPECT_EQ(OnScreen(), row.shows);
}

INSTANTIATE_TEST_SUITE_P(Rows, InterstitialPrices,
                         ::testing::Values(PriceRow{0.012, 10, "A"}, PriceRow{0.010, 10, "B"},
                                           PriceRow{0.0005, 0.001f, "A"}, PriceRow{0.006, 10, "B"}));

TEST_F(Interstitials, AdmobCloseReloadsFromItsOwnFloorWithTheBenchmarkAfterPointFourSecondsOfRealTime) {
  behaviour->Script("max-fa", Fill(0.006));
  Start(BidRecord(2));
  Run(1);
  ASSERT_EQ(b->LoadRequests("fa-10"), 1);
  // MAX price lower than the AdMob floor: AdMob shows.
  ASSERT_TRUE(bid->ShowForceAds());
  ASSERT_EQ(OnScreen(), "B");
  auto shown = std::dynamic_pointer_cast<SimFullScreenAdB>(bid->interstitialAdmob.Ad());

  // A MAX load that completes during the AdMob show neither destroys nor replaces the ad on screen.
  a->Events(AdFormat::Interstitial).Loaded.Raise("max-fa", AdInfo{"max-fa", "INTER", "SimExchange", 0.05});
  EXPECT_FALSE(shown->IsDestroyed());
  EXPECT_EQ(b->LoadRequests("fa-20"), 0);

  // The game is paused behind the ad; the reload still runs in real time.
  world.SetTimeScale(0);
  Run(0.55);  // closed at 0.5 s
  EXPECT_FALSE(hub->isShowingAds);
  Run(0.3);
  EXPECT_EQ(b->LoadRequests("fa-bench"), 0);
  Run(0.15);
  // Old floor 10 + margin 1 = 11: the benchmark of 15 reaches it.
  EXPECT_EQ(b->LoadRequests("fa-bench"), 1);
  EXPECT_DOUBLE_EQ(bid->valueFAAdmob, 15);
}

TEST_F(Interstitials, FailedAdmobLoadSchedulesNothingAndTheNextMaxLoadPicksAgain) {
  behaviour->Script("max-fa", Fill(0.006));
  behaviour->Script("fa-10", NoFill());
  Start(BidRecord(2));
  Run(1);
  EXPECT_EQ(b->LoadRequests("fa-10"), 1);
  EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : NO_FILL"));
  EXPECT_FALSE(bid->interstitialAdmob.IsLoading());
  Run(100);
  EXPECT_EQ(b->LoadRequests("fa-10"), 1);
  // The failed pick's value stays.
  EXPECT_DOUBLE_EQ(bid->valueFAAdmob, 10);
  ASSERT_TRUE(bid->ShowForceAds());  // MAX alone
  Run(1);                            // hidden, reloaded, loaded: a new pick
  EXPECT_EQ(b->LoadRequests("fa-10"), 2);
}

TEST_F(Interstitials, MaxLoadFailuresBackOffAndASuccessResets) {
  behaviour->Script("max-fa", NoFill());
  // No AdMob tiers: MAX works alone.
  Start(R"({"TypeMediation":0,"TypeOpenAds":2,"MaxSDKKey":"k","IdFA":"max-fa"})");
  const double dt = 0.05;
  std::vector<double> requests_at;
  int seen = 0;
  auto watch = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
      world.Step(dt);
      const int n = a->LoadRequests(AdFormat::Interstitial, "max-fa");
      if (n > seen) {
        seen = n;
        requests_at.push_back(world.GetTime().time);
      }
    }
  };
  watch(300);
  ASSERT_GE(requests_at.size(), 8u);
  // Each wait is the back-off plus the 0.2 s the failure takes to arrive.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_NEAR(requests_at[i + 1] - requests_at[i], expected[i] + 0.2, 0.11) << "retry " << i + 1;
  EXPECT_TRUE(log.Contains("Interstitial failed to load with error code: NO_FILL"));

  // A success resets the counter: the next failure waits 2 s again.
  behaviour->Script("max-fa", Fill(0.006));
  watch(70);
  ASSERT_EQ(bid->interstitialRetryAttempt, 0);
  behaviour->Script("max-fa", NoFill());
  ASSERT_TRUE(bid->ShowForceAds());
  const std::size_t before = requests_at.size();
  watch(5);
  ASSERT_EQ(requests_at.size(), before + 2);
  EXPECT_NEAR(requests_at[before + 1] - requests_at[before], 2.2, 0.11);
}

TEST_F(Interstitials, ShowFailureEndsTheBreakAndReloadsThatNetwork) {
  SimUnitScript fails = Fill(0.006);
  fails.show_fails = true;
  behaviour->Script("max-fa", fails);
  Start(BidRecord(2));
  Run(1);
  bid->DestroyFAAdmob();
  int ended = 0;
  ASSERT_TRUE(hub->ShowFAAds([&] { ++ended; }));
  Run(0.1);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(log.Contains("Interstitial failed to display with error code: DISPLAY_FAILED"));
  EXPECT_EQ(a->LoadRequests(AdFormat::Interstitial, "max-fa"), 2);
  EXPECT_TRUE(Impressions().empty());
}

}  // namespace
}  // namespace tw::test
