/*
 * Runs rewarded ads and banners through the bidding strategy with both simulated networks. A
 * finished MAX load sets the price target for the AdMob load, the dearer ready ad is shown, and
 * closing it triggers a reload. Start must come first, and Run then gives the simulated loads,
 * shows and callbacks time to arrive. The tests check who wins, that a reward is paid once and
 * only when earned, and that banner calls reach the configured network without repeats.
 */
#include <gtest/gtest.h>

#include "bid_fixture.hpp"

namespace tw::test {
namespace {

using Rewarded = BidFixture;

// MAX offers 0.012 per impression and the tier of 20 per thousand is worth 0.020, so AdMob wins
// the show.
TEST_F(Rewarded, AdmobWinsOnPriceAndPaysOnlyAWatchedAd) {
  behaviour->Script("max-rw", Fill(0.012));
  Start(BidRecord(2));
  EXPECT_FALSE(hub->CheckRW());
  Run(1);
  // 0.012 + 1 per thousand: target 13, the tier of 20.
  EXPECT_EQ(b->LoadRequests("rw-20"), 1);
  EXPECT_TRUE(log.Contains("Loading the rewarded ad."));
  EXPECT_TRUE(hub->CheckRW());
  int paid = 0;
  ASSERT_TRUE(hub->ShowReward([&] { ++paid; }));
  EXPECT_EQ(OnScreen(), "B");
  // A MAX load that completes during the AdMob show leaves the ad on screen alone.
  auto shown = std::dynamic_pointer_cast<SimFullScreenAdB>(bid->rewardedAdmob.Ad());
  // At 0.05 the target would be 50 + 1 = 51, which again picks the highest tier, so a wrongly
  // started load would show up as a second rw-20 request.
  a->Events(AdFormat::Rewarded).Loaded.Raise("max-rw", AdInfo{"max-rw", "REWARDED", "SimExchange", 0.05});
  EXPECT_FALSE(shown->IsDestroyed());
  EXPECT_EQ(b->LoadRequests("rw-20"), 1);
  Frames(1);
  EXPECT_EQ(paid, 0);
  Run(0.6);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_TRUE(log.Contains("Rewarded ad full screen content closed."));
  // Leaves time for the reload after closing, and for any second payment to show itself.
  Run(1);
  EXPECT_EQ(paid, 1);
  // The next AdMob floor: 20 + 1 = 21, beyond the benchmark and every tier: the highest tier.
  EXPECT_EQ(b->LoadRequests("rw-20"), 2);
  auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(std::get<std::string>(impressions[0].params[0].value), "admob_sdk");
  EXPECT_EQ(std::get<std::string>(impressions[0].params[5].value), "");
}

TEST_F(Rewarded, MaxWinsWhenDearerPerImpressionAndItsRewardPays) {
  // The target of 25 + 1 = 26 is above every tier, so the highest, 20, is loaded. Its 0.020 per
  // impression loses to 0.025.
  behaviour->Script("max-rw", Fill(0.025));
  Start(BidRecord(2));
  Run(1);
  // AdMob must be ready too, otherwise MAX would win merely by being alone.
  ASSERT_TRUE(bid->rewardedAdmob.Ad());
  int paid = 0;
  // Another full-screen ad on screen does not stop a rewarded show.
  hub->isShowingAds = true;
  ASSERT_TRUE(hub->ShowReward([&] { ++paid; }));
  EXPECT_EQ(OnScreen(), "A");
  Run(0.7);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_TRUE(log.Contains("Rewarded ad dismissed"));
  auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(std::get<std::string>(impressions[0].params[1].value), "max-rw");
  EXPECT_EQ(std::get<std::string>(impressions[0].params[2].value), "REWARDED");
  EXPECT_DOUBLE_EQ(std::get<double>(impressions[0].params[3].value), 0.025);
}

TEST_F(Rewarded, ClosedEarlyOrFailedToShowPaysNothingAndEndsTheBreak) {
  for (bool show_fails : {false, true}) {
    SCOPED_TRACE(show_fails ? "show fails" : "closed early");
    // The show would last 1.5 s, longer than the 1 s run below, so an ad that is gone by then did
    // not play to its end.
    SimUnitScript script = Fill(0.025, 1.5);
    script.close_early = !show_fails;
    script.show_fails = show_fails;
    behaviour->Script("max-rw", script);
    // No AdMob tiers are listed, so MAX alone serves the request. Start also builds new networks,
    // so the load counts begin at zero in each pass.
    Start(R"({"TypeMediation":0,"TypeOpenAds":2,"MaxSDKKey":"k","IdRW":"max-rw"})");
    Run(1);
    int paid = 0, ended_fa = 0;
    hub->ShowFAAds([&] { ++ended_fa; });  // an interstitial continuation that must not run
    ASSERT_TRUE(hub->ShowReward([&] { ++paid; }));
    Run(1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(ended_fa, 0);
    EXPECT_FALSE(hub->isShowingAds);
    EXPECT_EQ(a->LoadRequests(AdFormat::Rewarded, "max-rw"), 2);
    // Removes this pass's hub, and the frame after it lets the removal finish before Start creates
    // the next one.
    world.Destroy(&hub->GetNode());
    Frames(1);
  }
}

// The strategy remembers the early request in isShowingBanner and applies it once the network has
// started. Repeated hide or show calls must leave the state as it is, not flip it.
TEST_F(Rewarded, MaxBannerKeepsARequestMadeBeforeTheStartAndTogglesOnce) {
  Start(BidRecord(2), 0);
  hub->ShowBanner();
  EXPECT_TRUE(bid->isShowingBanner);
  EXPECT_FALSE(a->IsBannerShown("max-bn"));
  Run(1);
  EXPECT_TRUE(hub->isCanShowBanner);
  EXPECT_TRUE(a->IsBannerShown("max-bn"));
  EXPECT_TRUE(bid->isShowingBanner);
  hub->HiddenBanner();
  EXPECT_FALSE(a->IsBannerShown("max-bn"));
  hub->HiddenBanner();
  hub->ShowBanner();
  hub->ShowBanner();
  EXPECT_TRUE(a->IsBannerShown("max-bn"));
  Run(0.1);
  // The banner's paid impressions are reported as MAX revenue.
  auto impressions = Impressions();
  ASSERT_FALSE(impressions.empty());
  EXPECT_EQ(std::get<std::string>(impressions.back().params[2].value), "BANNER");
  EXPECT_TRUE(banner->calls == std::vector<std::string>{"init "});
}

TEST_F(Rewarded, MaxBannerStartsHiddenWithoutARequest) {
  Start(BidRecord(2), 0);
  Run(1);
  EXPECT_FALSE(a->IsBannerShown("max-bn"));
  EXPECT_FALSE(bid->isShowingBanner);
}

// With banner type 1 the start loads the AdMob banner and the MAX one stays hidden. The second
// show is not passed on, so the list holds a single "show".
TEST_F(Rewarded, AdmobBannerIsLoadedByTheAdmobStartAndRoutedToOnce) {
  Start(BidRecord(2), 1);
  Run(1);
  EXPECT_TRUE(hub->isCanShowBanner);
  EXPECT_FALSE(a->IsBannerShown("max-bn"));
  hub->ShowBanner();
  hub->ShowBanner();
  hub->HiddenBanner();
  EXPECT_EQ(banner->calls, (std::vector<std::string>{"init ", "load", "show", "hide"}));
}

}  // namespace
}  // namespace tw::test
