/*
 * Drives the MAX strategy through a hub over simulated ad networks and checks when it loads,
 * shows, retries and reports revenue. A test scripts how units answer, starts the strategy through
 * the hub's JSON record or its own Init, steps game time, then reads request counts, log lines and
 * the memory sinks. A script changed mid-test shapes later loads, while an ad that is already
 * loaded stays ready to show. The back-off tests measure retry waits by pairing the times of
 * failures with those of the requests that follow.
 */
#include "ads/floor_mediation/max_mediation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ads/networks/max_revenue_subscription.hpp"
#include "floor_fixture.hpp"

namespace tw::test {
namespace {

constexpr const char* kRecord =
    R"({"TypeMediation":1,"MaxSDKKey":"key","IdFA":"fa","IdRW":"rw","IdBN":"bn","IdOpenAds":"open"})";

class MaxSideTest : public FloorFixture {
 protected:
  /// Notes the game time of every failed load of `unit` and of every load request for it from now on.
  void Track(AdFormat format, const std::string& unit) {
    // Call this before Init: the handler misses failures raised earlier, and requests made earlier
    // would all be dated to the first frame stepped afterwards, because seen_ starts at 0.
    format_ = format;
    unit_ = unit;
    network_a->Events(format).LoadFailed.Add(Handle<AdsControl>(hub), [this](const std::string& u, const AdError&) {
      if (u == unit_) failures_.push_back(world.GetTime().time);
    });
  }
  /// Steps `seconds` and gives the gaps, in whole seconds, between each failure noted and the request after it.
  std::vector<double> RetryDelays(double seconds) {
    const int n = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < n; ++i) {
      world.Step(kFrame);
      // Requests are found by polling the network's running count after each frame, so a request
      // carries the time of the frame it was made in.
      for (int now = network_a->LoadRequests(format_, unit_); seen_ < now; ++seen_)
        loads_.push_back(world.GetTime().time);
    }
    // A failure whose retry has not come yet is kept for the next call.
    std::vector<double> delays, waiting;
    // A failure is paired with the first request strictly later than it; the request that failed
    // lies before it and is passed over. A failure at 0.2 s with requests at 0 s and 2.2 s gives
    // 2.
    for (double failed : failures_) {
      auto next = std::find_if(loads_.begin(), loads_.end(), [&](double t) { return t > failed; });
      if (next != loads_.end()) {
        // Rounding removes the part of a frame by which a retry can run late, so the tests can
        // compare whole seconds.
        delays.push_back(std::round(*next - failed));
      } else {
        waiting.push_back(failed);
      }
    }
    failures_ = waiting;
    loads_.clear();
    return delays;
  }

 private:
  AdFormat format_ = AdFormat::Interstitial;
  std::string unit_;
  std::vector<double> failures_, loads_;
  int seen_ = 0;
};

TEST_F(MaxSideTest, StartsOnceAndKeepsOneAdOfEachFormatReady) {
  Fill("fa", 0.012);
  Fill("rw", 0.03);
  hub->Init(kRecord);
  EXPECT_TRUE(max->initMax);
  EXPECT_EQ(network_a->ExtraParameter("pisw"), "true");
  EXPECT_EQ(max->GetFA(), -1) << "nothing loads before the SDK is ready";
  Run(1);
  EXPECT_DOUBLE_EQ(max->GetFA(), 0.012);
  EXPECT_DOUBLE_EQ(max->GetRW(), 0.03);
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  EXPECT_TRUE(hub->isCanShowBanner);
  EXPECT_EQ(network_a->ConsentFlowsShown(), 1);
  EXPECT_TRUE(hub->CheckFA());

  // A refetched record only changes the units: no second start, no second set of handlers.
  hub->ReInitAllData(
      R"({"TypeMediation":1,"MaxSDKKey":"key","IdFA":"fa2","IdRW":"rw","IdBN":"bn","IdOpenAds":"open"})");
  EXPECT_EQ(max->GetFA(), -1) << "the new unit has nothing loaded";
  ASSERT_TRUE(max->ShowRewarded());
  Run(5);
  EXPECT_EQ(network_a->LoadRequests(AdFormat::Rewarded, "rw"), 2);
  EXPECT_EQ(network_a->ConsentFlowsShown(), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Rewarded ad dismissed"), 1);
}

TEST_F(MaxSideTest, FailedLoadsBackOffAndASuccessResetsTheCounter) {
  Fail("fa");
  Track(AdFormat::Interstitial, "fa");
  hub->Init(kRecord);
  // Waits double from 2 s and stop growing at 64 s. The seven gaps add up to 190 s, so the eighth
  // failure falls inside the 200 s but its own retry does not; that is why there are eight log
  // lines for seven gaps.
  EXPECT_EQ(RetryDelays(200), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial failed to load with error code: NO_FILL"), 8);

  // The next retry loads an ad; once it is shown and gone the reload fails, and that retry waits 2 s again.
  Fill("fa");
  // The eighth failure, kept from the call before, gets its retry in this stretch; its 64 s gap is
  // dropped here so that it cannot show up in the list checked below.
  RetryDelays(70);
  ASSERT_NE(max->GetFA(), -1);
  Fail("fa");
  ASSERT_TRUE(max->ShowForceAds());
  EXPECT_EQ(RetryDelays(12), (std::vector<double>{2, 4}));
}

TEST_F(MaxSideTest, AppOpenRetriesNeverResetTheirCounter) {
  Fail("open");
  Track(AdFormat::AppOpen, "open");
  hub->Init(kRecord);
  // The first failure has arrived but its 2 s wait is not over, so it is carried into the next
  // call, which reports the gap.
  EXPECT_EQ(RetryDelays(0.5), std::vector<double>{});
  EXPECT_TRUE(hub->isLoadOpenAdsDone) << "a start-up waiting for the first app-open ad ends at its failure";
  EXPECT_EQ(RetryDelays(5), (std::vector<double>{2}));
  Fill("open");
  EXPECT_EQ(RetryDelays(3), (std::vector<double>{4})) << "the third load, 4 s after the second failure, fills";
  ASSERT_TRUE(network_a->IsReady(AdFormat::AppOpen, "open"));
  Fail("open");
  ASSERT_TRUE(hub->ShowOpenAds());
  // Two failures came before the successful load. With the counter kept, the third failure waits 8
  // s; a reset, as for interstitials, would give 2 s.
  EXPECT_EQ(RetryDelays(13), (std::vector<double>{8}));
}

TEST_F(MaxSideTest, ASecondInitMovesPendingRetriesToTheNewUnits) {
  Fail("fa");
  hub->Init(kRecord);
  Run(0.5);
  ASSERT_EQ(network_a->LoadRequests(AdFormat::Interstitial, "fa"), 1);
  // Called while the retry for "fa" is pending. The retry takes its unit when it fires, so "fa"
  // stays at one request and "fa2" gets exactly one.
  max->Init("other-key", "fa2", "rw", "bn", "open");
  Run(2.5);
  EXPECT_EQ(network_a->LoadRequests(AdFormat::Interstitial, "fa"), 1);
  EXPECT_EQ(network_a->LoadRequests(AdFormat::Interstitial, "fa2"), 1);
  EXPECT_NE(max->GetFA(), -1);
}

TEST_F(MaxSideTest, AnotherStartOfTheSdkDoesNotSetTheFormatsUpAgain) {
  Fail("fa");
  Track(AdFormat::Interstitial, "fa");
  hub->Init(kRecord);
  EXPECT_EQ(RetryDelays(1), std::vector<double>{});
  ASSERT_EQ(network_a->ConsentFlowsShown(), 1);
  // The bid-matched strategy starts the same SDK after a refetch switches to it; its completion is not ours.
  network_a->InitializeSdk();
  // A second run of the set-up would leave two handlers on the failure event, so one failure would
  // be logged twice and push the counter on twice. The unbroken 2, 4, 8, 16 and the five log lines
  // rule that out.
  EXPECT_EQ(RetryDelays(40), (std::vector<double>{2, 4, 8, 16}));
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial failed to load with error code: NO_FILL"), 5);
  EXPECT_EQ(network_a->ConsentFlowsShown(), 1);
  int continued = 0;
  Fill("fa");
  // The fifth failure waits 32 s, which this stretch outlasts, so a filled ad is ready for the
  // show below.
  RetryDelays(40);
  ASSERT_TRUE(hub->ShowFAAds([&] { ++continued; }));
  Run(4);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial dismissed"), 1);
}

TEST_F(MaxSideTest, RetriesWaitWhileGameTimeStands) {
  Fail("rw");
  hub->Init(kRecord);
  Run(0.5);
  const int before = network_a->LoadRequests(AdFormat::Rewarded, "rw");
  world.SetTimeScale(0);
  Run(30);
  EXPECT_EQ(network_a->LoadRequests(AdFormat::Rewarded, "rw"), before);
  world.SetTimeScale(1);
  // Part of the 2 s wait had passed before time stopped, so 2.1 s more is enough for one retry and
  // too short for a second.
  Run(2.1);
  EXPECT_EQ(network_a->LoadRequests(AdFormat::Rewarded, "rw"), before + 1);
}

TEST_F(MaxSideTest, ShowsRespectTheOnScreenFlagExceptRewarded) {
  hub->Init(kRecord);
  Run(1);
  // Set by hand with nothing on screen, so a refusal below can come from the flag alone.
  hub->isShowingAds = true;
  EXPECT_FALSE(max->ShowForceAds());
  EXPECT_FALSE(max->ShowOpenAdIfReady());
  EXPECT_TRUE(max->ShowRewarded());
  hub->isShowingAds = false;
  EXPECT_FALSE(max->ShowRewarded()) << "the rewarded ad is on screen, none is ready";
  EXPECT_EQ(max->GetRW(), -1);
  EXPECT_NE(max->GetFA(), -1) << "a ready interstitial is not a rewarded one";
}

TEST_F(MaxSideTest, InterstitialEndRunsTheContinuationAndReportsRevenue) {
  Fill("fa", 0.0125);
  hub->Init(kRecord);
  Run(1);
  int continued = 0;
  ASSERT_TRUE(hub->ShowFAAds([&] { ++continued; }));
  EXPECT_TRUE(hub->isShowingAds);
  Run(4);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial dismissed"), 1);
  // Parameters are read by position: source, unit, format, revenue, and the network name at index
  // 5. Reordering the reported parameters breaks these checks.
  auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(Text(impressions[0], 0), "applovin_max_sdk");
  EXPECT_EQ(Text(impressions[0], 1), "fa");
  EXPECT_EQ(Text(impressions[0], 2), "INTER");
  EXPECT_DOUBLE_EQ(Number(impressions[0], 3), 0.0125);
  EXPECT_EQ(Text(impressions[0], 5), "SimExchange");
  ASSERT_EQ(attribution->Reports().size(), 1u);
  EXPECT_EQ(attribution->Reports()[0].source, "applovin_max_sdk");
  EXPECT_NE(max->GetFA(), -1) << "the next interstitial was loaded at once";
}

TEST_F(MaxSideTest, DisplayFailureEndsTheBreakLikeAClose) {
  // The units still fill; the failure comes when the ad is put on screen, after the show call has
  // returned true.
  behaviour->Script("fa", SimUnitScript{.show_fails = true});
  behaviour->Script("rw", SimUnitScript{.show_fails = true});
  hub->Init(kRecord);
  Run(1);
  int continued = 0;
  ASSERT_TRUE(hub->ShowFAAds([&] { ++continued; }));
  Run(0.5);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(log.Count(LogLevel::Info, "Interstitial failed to display with error code: DISPLAY_FAILED"), 1);

  int rewarded = 0;
  ASSERT_TRUE(hub->ShowReward([&] { ++rewarded; }));
  Run(0.5);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(rewarded, 0) << "only the reward event pays";
  // One load at the start and one after the failed display: the failure has to trigger the reload
  // that a close would.
  EXPECT_EQ(network_a->LoadRequests(AdFormat::Rewarded, "rw"), 2);
}

TEST_F(MaxSideTest, WatchedRewardedAdPaysOnceOnTheNextFrame) {
  hub->Init(kRecord);
  Run(1);
  int rewarded = 0;
  ASSERT_TRUE(hub->ShowReward([&] { ++rewarded; }));
  Run(4);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Rewarded ad displayed"), 1);
}

TEST_F(MaxSideTest, UnusableReportedRevenueStillCountsAsReady) {
  Fill("fa", -1);
  hub->Init(kRecord);
  Run(1);
  // GetFA returns -1 for "nothing loaded", so a reported price of -1 has to come out as 0, or the
  // loaded ad would look missing and CheckFA would refuse it.
  EXPECT_EQ(max->GetFA(), 0);
  EXPECT_TRUE(hub->CheckFA());
  EXPECT_TRUE(hub->ShowFAAds());
  Run(4);
  ASSERT_EQ(Impressions().size(), 1u);
  EXPECT_EQ(Number(Impressions()[0], 3), -1) << "reports carry the figure as reported";
}

TEST_F(MaxSideTest, BannerShownBeforeTheStartAppearsOnceSetUp) {
  hub->Init(kRecord);
  hub->ShowBanner();
  Run(1);
  EXPECT_TRUE(network_a->IsBannerShown("bn"));
  hub->HiddenBanner();
  EXPECT_FALSE(network_a->IsBannerShown("bn"));
  // Hides are not counted: after two of them a single ShowBanner brings the banner back.
  hub->HiddenBanner();
  hub->ShowBanner();
  EXPECT_TRUE(network_a->IsBannerShown("bn"));
}

TEST_F(MaxSideTest, AdmobBannerTypeLeavesTheMaxBannerAlone) {
  // Must be set before Init, which decides from it whether a MAX banner is created.
  hub->banner_type = 1;
  max->Init("key", "fa", "rw", "bn", "open");
  Run(1);
  EXPECT_FALSE(hub->isCanShowBanner);
  max->ShowBanner();
  EXPECT_FALSE(network_a->IsBannerShown("bn")) << "no MAX banner was created";
}

TEST_F(MaxSideTest, RevenueHasOneHandlerPerFormatWhateverSetsItUp) {
  hub->Init(kRecord);
  Run(1);
  // This has to be a no-op, since the strategy's own set-up has subscribed already; a second
  // handler would report one shown ad twice to both sinks.
  SubscribeMaxRevenueOnce(world, network_a, AdFormat::Interstitial);  // as the bid-matched strategy's set-up would
  ASSERT_TRUE(max->ShowForceAds());
  Run(4);
  EXPECT_EQ(Impressions().size(), 1u);
  EXPECT_EQ(attribution->Reports().size(), 1u);
}

}  // namespace
}  // namespace tw::test
