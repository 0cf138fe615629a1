/*
 * Drives AdsManager through forced, rewarded, app-open and banner requests against a fake network.
 * Each request goes from the manager through the hub to the fake, which lists what it showed, and
 * a test ends an ad by calling Close on the fake. Two clocks matter: cooldowns follow game time,
 * which Run advances and a zero time scale holds still, while the ad-free window follows the
 * fixture's own clock value. A forced request takes a continuation, and the tests chiefly check
 * that it runs exactly once, whether the ad is shown, skipped or fails.
 */
#include "ads/ads_manager.hpp"

#include <gtest/gtest.h>

#include "ads/ads_control.hpp"
#include "ads/remote_config_controller.hpp"
#include "ads_fakes.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/memory/analytics_memory_sink.hpp"
#include "services/firebase_manager.hpp"

namespace tw::test {
namespace {

// The entries cover the cases a request can meet: long, short and zero cooldowns, a place switched
// off, and one with no TimeShow. A place not listed here, such as main_collection_open, counts as
// skipped.
constexpr const char* kPlaces = R"({"ConfigBanner":{"IsShow":true},"StructAds":{
  "main_shop_open":{"IsShow":true,"TimeShow":60},
  "main_shop_upgrade_button":{"IsShow":true,"TimeShow":0},
  "ingame_hook_out":{"IsShow":true,"TimeShow":30},
  "main_map_open":{"IsShow":false,"TimeShow":0},
  "openAds_pause":{"IsShow":true}}})";

class PlacementsTest : public WorldFixture {
 protected:
  // Order matters: the config text is in place before AdsManager::Init reads it, and the hub has
  // its strategy before its own Init.
  PlacementsTest() {
    world.Services().Provide<AnalyticsSink>(analytics);
    auto* remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
    remote->ads_config = kPlaces;
    remote->isFetching = false;
    world.CreateNode("Analytics")->AddComponent<FirebaseManager>();
    hub = world.CreateNode("Hub")->AddComponent<AdsControl>();
    max = world.CreateNode("Max")->AddComponent<FakeMaxSide>();
    hub->maxMediation = Handle<MaxSideStrategy>(max);
    hub->Init(R"({"TypeMediation":1})");
    // The lambda reads the member at each call, so a test moves the manager's time simply by
    // adding to clock.
    ads = world.CreateNode("Ads")->AddComponent<AdsManager>([this] { return clock; });
    ads->Init();
    Frames(1);
  }

  // Holds the counter by reference, so the counter must outlive the request's continuation.
  std::function<void()> Count(int& n) {
    return [&n] { ++n; };
  }
  // Joins the first and third parameters of each status event, giving for example "True
  // ingame_hook_out". Both must hold strings, because std::get throws on another type.
  std::vector<std::string> StatusLogs() {
    std::vector<std::string> out;
    for (const auto& e : analytics->Events())
      if (e.name == "Ads_status_11")
        out.push_back(std::get<std::string>(e.params[0].value) + " " + std::get<std::string>(e.params[2].value));
    return out;
  }
  /// Through the fade and the countdown.
  void RunBreak() { Run(AdsManager::kFadeSeconds + AdsManager::kCountdownSeconds + 0.05); }

  std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
  double clock = 1000;
  AdsControl* hub = nullptr;
  FakeMaxSide* max = nullptr;
  AdsManager* ads = nullptr;
};

TEST_F(PlacementsTest, CountdownFreezesTimeAndTheContinuationWaitsForTheEnd) {
  max->fa = 0.01;
  int done = 0;
  Run(31);  // a fresh start counts the 30 s cooldown from game time 0
  ads->ShowForceAds(AddButton::ingame_hook_out, Count(done));
  EXPECT_TRUE(ads->Active_ads_break());
  EXPECT_EQ(ads->txt_time_ads_break, "2s");
  std::vector<std::string> texts;
  // The bound of 200 frames makes a break that never reaches its ad fail the test instead of
  // hanging it.
  for (int i = 0; i < 200 && max->shown.empty(); ++i) {
    Frames(1);
    EXPECT_EQ(world.GetTime().time_scale, 0.0f);
    // Stores a label only when it changes, so many frames of countdown reduce to three entries.
    if (texts.empty() || texts.back() != ads->txt_time_ads_break) texts.push_back(ads->txt_time_ads_break);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"2s", "1s", "0s"}));
  ASSERT_EQ(max->shown, std::vector<std::string>{"inter"});
  EXPECT_EQ(done, 0);
  EXPECT_EQ(StatusLogs(), std::vector<std::string>{"True ingame_hook_out"});
  Run(5);
  EXPECT_EQ(done, 0) << "runs only when the ad ends";
  max->Close();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads->Active_ads_break());
  EXPECT_FALSE(ads->ads_break_shown);
  Frames(1);
  EXPECT_EQ(world.GetTime().time_scale, 1.0f);
  ads->DeactiveAdsBreak();  // a later, unrelated end report
  EXPECT_EQ(done, 1);
}

// The upgrade button has a cooldown of 0 s, so the request passes although game time stands still.
// The countdown must run on unscaled time to finish here, and the end must put back 0, not a fixed
// 1.
TEST_F(PlacementsTest, TheEndRestoresTheScaleOfBeforeTheBreak) {
  max->fa = 0.01;
  world.SetTimeScale(0);  // a popup paused the game
  int done = 0;
  ads->ShowForceAds(AddButton::main_shop_upgrade_button, Count(done));
  RunBreak();
  max->Close();
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(world.GetTime().time_scale, 0.0f);
  max->Close(false);  // a rewarded end with no break leaves the scale alone
  Frames(1);
  EXPECT_EQ(world.GetTime().time_scale, 0.0f);
}

TEST_F(PlacementsTest, NoReadyAdRunsAtOnceAndStillRenewsTheSharedStamp) {
  Run(40);  // game time past the 30 s cooldown of a fresh start
  int done = 0;
  ads->ShowForceAds(AddButton::ingame_hook_out, Count(done));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads->Active_ads_break());
  EXPECT_EQ(StatusLogs(), std::vector<std::string>{"False ingame_hook_out"});
  EXPECT_NEAR(ads->lasttime, world.GetTime().time, 1e-9);

  // The stamp serves every place: 60 s at the shop now counts from this request, 0 s at the upgrade does not wait.
  max->fa = 0.01;
  // The stamp was renewed at 40 s, so the shop has waited only 20 of its 60 s and goes straight
  // on.
  Run(20);
  ads->ShowForceAds(AddButton::main_shop_open, Count(done));
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(ads->Active_ads_break());
  ads->ShowForceAds(AddButton::main_shop_upgrade_button, Count(done));
  EXPECT_TRUE(ads->Active_ads_break());
  EXPECT_EQ(StatusLogs().size(), 1u) << "cooldowns log nothing";
}

TEST_F(PlacementsTest, ARequestWhileAFullScreenAdIsOnScreenFindsNoAdReady) {
  Run(40);
  max->fa = 0.01;
  max->rw = 0.02;
  max->open = true;
  int done = 0;
  for (const char* on_screen : {"rewarded", "open"}) {
    SCOPED_TRACE(on_screen);
    analytics->Clear();
    max->shown.clear();
    if (std::string(on_screen) == "rewarded") {
      ads->ShowReward([] {});
    } else {
      ads->ShowOpenAds(AddButton::openAds_pause);
    }
    hub->isShowingAds = true;  // as the network marks the ad it just showed
    // Outlasts the 30 s cooldown since the previous pass, so the refusal comes from the ad on
    // screen. The "False" log confirms it, as a cooldown would log nothing.
    Run(40);
    const int before = done;
    ads->ShowForceAds(AddButton::ingame_hook_out, Count(done));
    EXPECT_EQ(done, before + 1) << "goes straight on";
    EXPECT_FALSE(ads->Active_ads_break());
    EXPECT_EQ(world.TimeScale(), 1.0f);
    EXPECT_NEAR(ads->lasttime, world.GetTime().time, 1e-9) << "the stamp is renewed as for no ad ready";
    max->Close(false);
    // Waits as long as a whole break, so an interstitial wrongly queued behind the running ad
    // would have time to appear.
    RunBreak();
    EXPECT_EQ(max->shown, std::vector<std::string>{on_screen}) << "no interstitial after the running ad";
    EXPECT_EQ(StatusLogs(), std::vector<std::string>{"False ingame_hook_out"});
  }
}

TEST_F(PlacementsTest, PausedGameTimeDoesNotCountTowardTheCooldown) {
  max->fa = 0.01;
  world.SetTimeScale(0);
  // A hundred seconds of frames pass, but at scale 0 they add nothing to game time.
  Run(100);
  int done = 0;
  ads->ShowForceAds(AddButton::ingame_hook_out, Count(done));  // game time still ~0: 30 s not passed
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads->Active_ads_break());
}

TEST_F(PlacementsTest, SkippedPlacesRunAtOnceWithoutLogs) {
  max->fa = 0.01;
  int done = 0;
  ads->ShowForceAds(AddButton::main_map_open, Count(done));         // IsShow false
  ads->ShowForceAds(AddButton::main_collection_open, Count(done));  // absent
  ads->ShowForceAds(AddButton::ingame_feeding_customer, nullptr);   // absent, no continuation
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(StatusLogs().empty());
  EXPECT_TRUE(max->shown.empty());
}

TEST_F(PlacementsTest, AdFreeWindowSkipsForcedAndAppOpenOnly) {
  max->fa = 0.01;
  max->rw = 0.02;
  max->open = true;
  ads->SetTimeNoAds(8);
  ads->SetTimeNoAds(2);  // replaces the longer one
  int done = 0;
  ads->ShowForceAds(AddButton::main_shop_upgrade_button, Count(done));
  ads->ShowOpenAds(AddButton::openAds_pause);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(max->shown.empty());
  ads->ShowReward([] {});
  EXPECT_EQ(max->shown, std::vector<std::string>{"rewarded"});
  // The window is in minutes: 2 * 60 = 120 s brings the clock exactly to its end, where ads are
  // allowed again. Had the 8 minutes been kept, 360 s would remain and the app-open ad would be
  // held back.
  clock += 2 * 60;
  ads->ShowOpenAds(AddButton::openAds_pause);
  EXPECT_EQ(max->shown.back(), "open");
}

TEST_F(PlacementsTest, AShowThatDoesNotStartEndsTheBreakAndRunsTheContinuationOnce) {
  max->fa = 0.01;
  // The ad counts as ready, so the break and its countdown run in full, and only the show call
  // itself fails.
  max->show_starts = false;
  int done = 0;
  ads->ShowForceAds(AddButton::main_shop_upgrade_button, Count(done));
  RunBreak();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads->Active_ads_break());
  EXPECT_FALSE(ads->ads_break_shown);
  EXPECT_EQ(StatusLogs(), std::vector<std::string>{"False main_shop_upgrade_button"});
  Frames(1);
  EXPECT_EQ(world.GetTime().time_scale, 1.0f);
  // A late end report finds no continuation left to run.
  max->Close();
  EXPECT_EQ(done, 1);
}

TEST_F(PlacementsTest, AnEndReportedInsideTheShowRunsTheContinuationOnce) {
  max->fa = 0.01;
  // The end arrives before the show call has returned, so the manager meets both the end and the
  // show's result for one break and must act on one of them.
  max->during_show = [this] { max->Close(); };
  int done = 0;
  ads->ShowForceAds(AddButton::main_shop_upgrade_button, Count(done));
  RunBreak();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ads->Active_ads_break());
}

TEST_F(PlacementsTest, RequestsDuringABreakAndFromAContinuationKeepTheirOwnContinuations) {
  max->fa = 0.01;
  int first = 0, during = 0, chained = 0;
  ads->ShowForceAds(AddButton::main_shop_upgrade_button, [&] {
    ++first;
    // Issued while the first break is ending. The old break's state must be cleared before its
    // continuation runs, or the clearing would wipe out this new request.
    ads->ShowForceAds(AddButton::main_shop_upgrade_button, [&] { ++chained; });
  });
  Run(1);
  // Arrives inside the running break, so its continuation runs at once and must not replace the
  // one that is waiting.
  ads->ShowForceAds(AddButton::main_shop_upgrade_button, [&] { ++during; });
  EXPECT_EQ(during, 1);
  RunBreak();
  max->Close();
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(ads->Active_ads_break()) << "the continuation's own request started a new break";
  RunBreak();
  max->Close();
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(first, 1);
}

TEST_F(PlacementsTest, RewardedPaysOnlyWhenEarned) {
  max->rw = 0.02;
  int paid = 0;
  ads->ShowReward(Count(paid));
  max->Close(false);  // closed early: no reward event
  Run(1);
  EXPECT_EQ(paid, 0);

  // The first request's payment must be gone by now: if it were still pending, the reward below
  // would raise the count to 2.
  ads->ShowReward(Count(paid));
  // Payment follows this hub flag, not the closing of the ad, and is picked up in the following
  // frames.
  hub->isGetReward = true;
  Frames(2);
  EXPECT_EQ(paid, 1);
}

TEST_F(PlacementsTest, RewardedWithoutAnAdShowsTheNoticeForHalfASecond) {
  int paid = 0;
  ads->ShowReward(Count(paid));
  EXPECT_TRUE(ads->no_ads_shown);
  // The two steps of 0.3 s fall on either side of the half second: still visible at 0.3, gone at
  // 0.6.
  Run(0.3);
  EXPECT_TRUE(ads->no_ads_shown);
  Run(0.3);
  EXPECT_FALSE(ads->no_ads_shown);

  max->rw = 0.02;
  max->show_starts = false;  // ready, but the show does not start
  ads->ShowReward(Count(paid));
  EXPECT_TRUE(ads->no_ads_shown);
  // A reward flag raised after a failed show must find no payment waiting.
  hub->isGetReward = true;
  Run(1);
  EXPECT_EQ(paid, 0);
}

TEST_F(PlacementsTest, BannerAndResumeAppOpen) {
  max->open = true;
  ads->ShowBanner();
  EXPECT_EQ(max->shown, std::vector<std::string>{"banner"});
  // The list of shown ads is read after both scene loads, so the fake's node has to outlive them.
  world.SurviveSceneLoads(&max->GetNode());
  world.Scenes().Register(0, "0_Loading", [](World&) {});
  world.Scenes().Register(1, "1_Hub World", [](World&) {});
  world.LoadSceneNow(0);
  // Pausing and then resuming imitates the player leaving the app and coming back.
  world.SendPause(true);
  world.SendPause(false);
  EXPECT_EQ(max->shown.size(), 1u) << "no app-open ad in the loading scene";
  world.LoadScene(1);
  Frames(1);
  world.SendPause(true);
  world.SendPause(false);
  EXPECT_EQ(max->shown.back(), "open");
}

TEST_F(PlacementsTest, EmptyRecordAndRequestsBeforeInit) {
  // This second manager has not read the config yet, so its record is empty and requests are
  // skipped although the network has ads ready.
  auto* fresh = world.CreateNode("Fresh")->AddComponent<AdsManager>();
  max->fa = 0.01;
  max->open = true;
  int done = 0;
  fresh->ShowForceAds(AddButton::main_shop_upgrade_button, Count(done));
  fresh->ShowOpenAds(AddButton::openAds_pause);
  fresh->ShowBanner();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(max->shown.empty());
  RemoteConfigController::Instance()->ads_config = "{}";
  fresh->Init();
  EXPECT_TRUE(fresh->StructAds().StructAds.Empty());
  EXPECT_FALSE(fresh->StructAds().ConfigBanner.IsShow);
  // TimeShow is text here, not a number. The place must be dropped, not accepted with a default
  // time.
  RemoteConfigController::Instance()->ads_config =
      R"({"StructAds":{"main_play_button":{"IsShow":true,"TimeShow":"30"}}})";
  fresh->Init();
  EXPECT_TRUE(fresh->StructAds().StructAds.Empty());
}

// The value 0.5 tells the rounding rules apart: away from zero gives "1s", while rounding to even
// would give "0s".
TEST(AdBreakText, RoundsHalvesAwayFromZero) {
  const std::pair<double, const char*> cases[] = {{2, "2s"},   {1.5, "2s"},  {1.49, "1s"},
                                                  {0.5, "1s"}, {0.49, "0s"}, {0, "0s"}};
  for (auto [value, text] : cases) EXPECT_EQ(AdBreakText(value), text) << value;
}

}  // namespace
}  // namespace tw::test
