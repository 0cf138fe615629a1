#include <gtest/gtest.h>

#include "bid_fixture.hpp"

namespace tw::test {
namespace {

using Startup = BidFixture;

TEST_F(Startup, BothNetworksStartAndMaxFormatsLoadOnTheirUnits) {
  Start(BidRecord(0), 0, ConsentGeography::Gdpr);
  EXPECT_EQ(a->ExtraParameter("pisw"), "true");
  EXPECT_TRUE(bid->initingMax);
  EXPECT_FALSE(hub->isLoadOpenAdsDone);
  Run(1);
  EXPECT_TRUE(bid->isInit);
  EXPECT_TRUE(bid->InitSuccessMax);
  EXPECT_FALSE(bid->initingMax);
  EXPECT_FALSE(bid->initingAdmob);
  EXPECT_TRUE(hub->isCanShowBanner);
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  EXPECT_EQ(a->ConsentFlowsShown(), 1);
  for (auto [format, unit] : {std::pair{AdFormat::Interstitial, "max-fa"}, std::pair{AdFormat::Rewarded, "max-rw"},
                              std::pair{AdFormat::AppOpen, "max-open"}})
    EXPECT_EQ(a->LoadRequests(format, unit), 1) << unit;
  EXPECT_EQ(b->LoadRequests("admob-open"), 0);
  // The record's own lists are sorted in place.
  EXPECT_EQ(hub->Record()->ListIDAddValueFA[0].Id, "fa-5");
  EXPECT_EQ(hub->Record()->ListIDAddValueRW[2].Id, "rw-20");
}

TEST_F(Startup, NoAdmobPickBeforeTheAdmobStartCompletes) {
  // No MAX units, so nothing else picks a tier meanwhile.
  Start(R"({"TypeMediation":0,"TypeOpenAds":2,"MaxSDKKey":"k","ListIDAddValueFA":[{"Id":"t","Value":5}],)"
        R"("ListIDAddValueRW":[{"Id":"r","Value":5}]})");
  EXPECT_EQ(bid->GetIDFA(0.006), "");
  EXPECT_EQ(bid->GetIDRWWithBenchmark(0.006), "");
  Run(0.5);
  EXPECT_EQ(bid->GetIDFA(0.006), "t");
  EXPECT_EQ(bid->GetIDRWWithBenchmark(0.006), "r");
}

TEST_F(Startup, FailedMaxStartEndsTheWaitAndIsRestartedOnceOnFocus) {
  Start(BidRecord(0, ""));
  Run(1);
  EXPECT_FALSE(bid->InitSuccessMax);
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  EXPECT_FALSE(hub->isCanShowBanner);
  EXPECT_EQ(a->LoadRequests(AdFormat::Interstitial, "max-fa"), 0);
  EXPECT_EQ(a->ConsentFlowsShown(), 0);

  // A refetch brings a key: Init never starts MAX a second time, the focus check does.
  hub->ReInitAllData(BidRecord(0));
  Run(1);
  EXPECT_FALSE(bid->InitSuccessMax);
  hub->CheckOnPause();
  EXPECT_TRUE(log.Contains("ReInitMediation"));
  hub->CheckOnPause();  // a start is running: nothing more
  Run(1);
  EXPECT_TRUE(bid->InitSuccessMax);
  EXPECT_EQ(a->LoadRequests(AdFormat::Interstitial, "max-fa"), 1);
  EXPECT_EQ(a->LoadRequests(AdFormat::AppOpen, "max-open"), 1);
  // One MAX load gives one AdMob pick (the tier of 20 for the default price 0.01 + 1).
  EXPECT_EQ(b->LoadRequests("fa-20"), 1);
  const int consents = a->ConsentFlowsShown();
  hub->CheckOnPause();  // succeeded: never repeated
  Run(1);
  EXPECT_EQ(a->ConsentFlowsShown(), consents);
  EXPECT_EQ(a->LoadRequests(AdFormat::Interstitial, "max-fa"), 1);
}

TEST_F(Startup, ARecordSwitchKeepsTheFirstRecordsTiersAliveForPendingRetries) {
  behaviour->Script("max-fa", NoFill());
  Start(BidRecord(2));
  Run(1);
  ASSERT_EQ(bid->interstitialRetryAttempt, 1);
  hub->ReInitAllData(R"({"TypeMediation":1,"MaxSDKKey":"k"})");
  EXPECT_EQ(hub->Record()->TypeMediation, 1);
  behaviour->Script("max-fa", Fill(0.004));
  Run(2.5);
  // Target 5 on the first record's sorted tiers.
  EXPECT_EQ(b->LoadRequests("fa-5"), 1);
}

TEST_F(Startup, OpenAdsTypeTwoLoadsNothingAndEndsTheWaitAtOnce) {
  Start(BidRecord(2));
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  Run(1);
  EXPECT_EQ(a->LoadRequests(AdFormat::AppOpen, "max-open"), 0);
  EXPECT_EQ(b->LoadRequests("admob-open"), 0);
  EXPECT_FALSE(hub->ShowOpenAds());
}

TEST_F(Startup, MaxOpenAdShowsOnceAndReloadsAfterItsEnd) {
  Start(BidRecord(0));
  Run(1);
  hub->isShowingAds = true;  // an interstitial is on screen
  EXPECT_FALSE(hub->ShowOpenAds());
  hub->isShowingAds = false;
  EXPECT_TRUE(hub->ShowOpenAds());
  EXPECT_EQ(OnScreen(), "A");
  EXPECT_TRUE(hub->isShowingAds);
  EXPECT_FALSE(hub->ShowOpenAds());
  Run(1);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_EQ(a->LoadRequests(AdFormat::AppOpen, "max-open"), 2);
  // Paid: reported as MAX revenue with the unit, format and serving network.
  auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(std::get<std::string>(impressions[0].params[1].value), "max-open");
  EXPECT_EQ(std::get<std::string>(impressions[0].params[2].value), "APPOPEN");
}

TEST_F(Startup, AdmobOpenAdRulesAndTheRepeatedStartWhileOnScreen) {
  behaviour->Script("admob-open", Fill(0.02, 2));
  Start(BidRecord(1));
  Run(1);
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  EXPECT_EQ(a->LoadRequests(AdFormat::AppOpen, "max-open"), 0);
  EXPECT_TRUE(a->Events(AdFormat::AppOpen).Loaded.Empty());
  EXPECT_EQ(b->LoadRequests("admob-open"), 1);
  EXPECT_TRUE(log.Contains("App open ad loaded with response : "));
  ASSERT_TRUE(hub->ShowOpenAds());
  EXPECT_EQ(OnScreen(), "B");
  auto shown = std::dynamic_pointer_cast<SimFullScreenAdB>(bid->appOpenAdAdmob);

  // A refetch repeats the AdMob start while the ad is on screen: it is neither destroyed nor reloaded.
  hub->ReInitAllData(BidRecord(1));
  Run(0.5);
  EXPECT_FALSE(shown->IsDestroyed());
  EXPECT_EQ(b->LoadRequests("admob-open"), 1);
  Run(2);
  EXPECT_FALSE(hub->isShowingAds);
  EXPECT_TRUE(log.Contains("App open ad full screen content closed."));
  EXPECT_EQ(b->LoadRequests("admob-open"), 2);
  auto impressions = Impressions();
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(std::get<std::string>(impressions[0].params[0].value), "admob_sdk");
  EXPECT_EQ(std::get<std::string>(impressions[0].params[1].value), "");
  EXPECT_EQ(std::get<std::string>(impressions[0].params[5].value), "admob_sdk");
  EXPECT_DOUBLE_EQ(std::get<double>(impressions[0].params[3].value), static_cast<double>(20000 / 1000000.0f));
  EXPECT_TRUE(log.Contains("App open ad paid 20000 USD."));
  EXPECT_EQ(attribution->Reports().size(), 1u);
}

TEST_F(Startup, OverlappingAdmobOpenLoadsKeepOneAd) {
  Start(BidRecord(1));
  Run(1);
  auto first = std::dynamic_pointer_cast<SimFullScreenAdB>(bid->appOpenAdAdmob);
  ASSERT_TRUE(first);
  bid->LoadAppOpenAdAdmob();
  bid->LoadAppOpenAdAdmob();
  Run(1);
  EXPECT_TRUE(first->IsDestroyed());
  ASSERT_TRUE(bid->appOpenAdAdmob);
  EXPECT_TRUE(bid->appOpenAdAdmob->CanShowAd());
}

TEST_F(Startup, OpenAdRetriesBackOffInGameTimeAndNeverReset) {
  behaviour->Script("admob-open", NoFill());
  Start(BidRecord(1));
  Run(0.5);
  EXPECT_TRUE(hub->isLoadOpenAdsDone);
  EXPECT_TRUE(log.Contains("app open ad failed to load an ad with error : NO_FILL"));
  EXPECT_EQ(b->LoadRequests("admob-open"), 1);
  // Game time stands still: no retry however long the game is paused.
  world.SetTimeScale(0);
  Run(20);
  EXPECT_EQ(b->LoadRequests("admob-open"), 1);
  world.SetTimeScale(1);
  Run(2.1);
  EXPECT_EQ(b->LoadRequests("admob-open"), 2);
  // Two failures so far: the next wait is 4 s; a success in between does not reset the counter.
  behaviour->Script("admob-open", Fill(0.01));
  Run(4.3);
  EXPECT_EQ(b->LoadRequests("admob-open"), 3);
  EXPECT_EQ(bid->openAdsRetryAttempt, 2);
  behaviour->Script("admob-open", NoFill());
  bid->LoadAppOpenAdAdmob();
  Run(0.3);
  EXPECT_EQ(bid->openAdsRetryAttempt, 3);
  Run(7.5);
  EXPECT_EQ(b->LoadRequests("admob-open"), 4);
  Run(0.7);
  EXPECT_EQ(b->LoadRequests("admob-open"), 5);
}

}  // namespace
}  // namespace tw::test
