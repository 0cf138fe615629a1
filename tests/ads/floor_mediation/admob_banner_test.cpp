/*
 * Checks the AdMob banner: it loads hidden, retries failed loads with growing waits and follows
 * the hub's show and hide calls. A show asked for before the view exists is remembered and applied
 * once it does, and a reload keeps the current visibility. The banner type has to be set on the
 * hub before Init.
 */
#include "ads/floor_mediation/admob_banner.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "floor_fixture.hpp"

namespace tw::test {
namespace {

class AdmobBannerTest : public FloorFixture {
 protected:
  // Gives null while there is no view, so let the SDK start finish before using the result.
  SimBannerViewB* View() const { return dynamic_cast<SimBannerViewB*>(banner->BannerView().get()); }
  /// Strategy `type` with the AdMob banner unit "bnA" and the remote banner values given.
  void Start(int banner_collab, int type = 1) {
    hub->banner_type = 1;
    hub->banner_collab = banner_collab;
    hub->Init(R"({"TypeMediation":)" + std::to_string(type) +
              R"(,"MaxSDKKey":"key","IdBNAdmob":"bnA","ListManualIDFA":[{"Id":"t","Value":1}]})");
  }
};

TEST_F(AdmobBannerTest, OnlyTheFirstRequestAsksForACollapsibleBanner) {
  Fail("bnA");
  Start(0);
  Run(0.5);
  ASSERT_TRUE(banner->BannerView());
  EXPECT_TRUE(hub->isCanShowBanner);
  EXPECT_EQ(View()->LastRequest().extras, (std::map<std::string, std::string>{{"collapsible", "bottom"}}));
  // The first request fails at about 0.3 s and is retried 2 s later; the next wait is 4 s, so
  // exactly two requests fit into these 3 s.
  Run(2.5);
  EXPECT_EQ(View()->Requests(), 2);
  EXPECT_TRUE(View()->LastRequest().extras.empty());

  hub->banner_collab = 1;
  banner->LoadBannerAdMob();
  EXPECT_TRUE(View()->LastRequest().extras.empty());
}

TEST_F(AdmobBannerTest, FailedLoadsBackOffUpToAMinuteAndASuccessResets) {
  Fail("bnA");
  Start(1);
  Run(0.35);  // the first request (0.1 s) has failed (0.2 s later)
  std::vector<double> gaps;
  double failed_at = world.GetTime().time;
  int seen = View()->Requests();
  // Added just after the first failure, which is why failed_at begins at the current time;
  // rounding absorbs the small difference.
  View()->LoadFailed.Add([&](const std::string&) { failed_at = world.GetTime().time; });
  for (int i = 0; i < static_cast<int>(200 / kFrame) && gaps.size() < 7; ++i) {
    world.Step(kFrame);
    if (View()->Requests() > seen) {
      ++seen;
      gaps.push_back(std::round(world.GetTime().time - failed_at));
    }
  }
  // Waits double from 2 s and stay at 64 s. Together they take 190 s plus about 0.2 s per answer,
  // which fits the 200 s limit of the loop.
  EXPECT_EQ(gaps, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
  Fill("bnA");
  // Covers the slowest case: the request just sent fails after 0.2 s, waits 64 s, and its
  // successor fills 0.2 s later.
  Run(65);
  EXPECT_EQ(banner->bannerRetryAttempt, 0);
}

TEST_F(AdmobBannerTest, ShowAndHideReachTheViewOnlyOnChanges) {
  Start(1);
  Run(0.5);
  ASSERT_TRUE(banner->BannerView());
  EXPECT_FALSE(View()->Visible()) << "loaded hidden";
  banner->ShowAdmobBanner();
  // Repeating the show must change nothing; if it counted as another show, three impressions would
  // be found below.
  banner->ShowAdmobBanner();
  EXPECT_TRUE(View()->Visible());
  Run(0.1);
  hub->HiddenBanner();
  EXPECT_FALSE(View()->Visible());
  hub->ShowBanner();
  EXPECT_TRUE(View()->Visible());
  Run(0.1);
  EXPECT_EQ(Impressions().size(), 2u) << "one paid impression per show of a loaded banner";
  EXPECT_EQ(Text(Impressions()[0], 0), "admob_sdk");
  EXPECT_EQ(Number(Impressions()[0], 3), static_cast<double>(10000 / 1e6f));
}

TEST_F(AdmobBannerTest, AShowAskedForBeforeTheViewExistsIsKeptThroughReloads) {
  Start(1);
  hub->ShowBanner();
  EXPECT_FALSE(banner->isShowing) << "no view yet";
  Run(0.5);
  ASSERT_TRUE(banner->BannerView());
  EXPECT_TRUE(View()->Visible());
  banner->LoadBannerAdMob();  // as a repeated SDK start does
  EXPECT_TRUE(View()->Visible());
  hub->HiddenBanner();
  banner->LoadBannerAdMob();
  EXPECT_FALSE(View()->Visible());
}

TEST_F(AdmobBannerTest, PaidMicrosAreReportedInSinglePrecision) {
  behaviour->Script("bnA", SimUnitScript{.price = 0.012});
  Start(1, 2);
  // Asked for before the load, so the single impression comes as soon as the banner has loaded.
  hub->ShowBanner();
  Run(0.5);
  ASSERT_EQ(Impressions().size(), 1u);
  // The float quotient widened to double is not equal to the double 0.012, so the expected value
  // is built the same way.
  EXPECT_EQ(Number(Impressions()[0], 3), static_cast<double>(12000 / 1e6f));
}

TEST_F(AdmobBannerTest, EmptyUnitLeavesTheBannerInert) {
  hub->banner_type = 1;
  hub->Init(R"({"TypeMediation":1,"MaxSDKKey":"key"})");
  hub->ShowBanner();
  Run(1);
  EXPECT_FALSE(banner->BannerView());
  // Without a unit the show request is not even remembered, unlike the case where the view is
  // merely still to come.
  EXPECT_FALSE(banner->wantShown);
  EXPECT_TRUE(Impressions().empty());
}

TEST_F(AdmobBannerTest, BannerTypeOtherThanOneIsNeverLoaded) {
  hub->banner_type = 2;
  hub->Init(R"({"TypeMediation":1,"MaxSDKKey":"key","IdBNAdmob":"bnA"})");
  hub->ShowBanner();
  Run(1);
  EXPECT_FALSE(banner->BannerView());
  EXPECT_FALSE(hub->isCanShowBanner);
}

}  // namespace
}  // namespace tw::test
