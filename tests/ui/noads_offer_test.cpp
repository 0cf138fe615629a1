/*
 * Tests the ad-free offer from request to stored result: the switcher opens it, a watched rewarded
 * ad opens an ad-free window in the placements, and the length of the next offer goes to the
 * prefs. Place() builds the offer from the store, so destroying it and calling Place() again
 * stands for a restart. Open() and AcceptWatched() then carry a test through one round, and they
 * leave time for the popup animation to finish.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "menus_fixture.hpp"
#include "ui/noads/ui_no_ads_manager.hpp"

namespace tw::test {
namespace {

/// The menus' hub with the ad-free offer: its component on an active holder, the popup's parts hidden beneath.
class NoAdsOfferTest : public MenusFixture {
 protected:
  NoAdsOfferTest() { Place(); }

  /// A fresh offer reading the store, as the next hub load or the next run of the game builds it.
  void Place() {
    // The component sits on a holder that stays active, while BareParts() hides just the popup
    // root that is moved under it. Calling this again repoints `offer` and the switcher's handle,
    // so a test destroys the old offer first, while it still has the pointer.
    Node* holder = world.CreateNode("NoAdsOffer", canvas);
    Rect(*holder);
    offer = holder->AddComponent<UINoAdsManager>();
    const PopupParts parts = BareParts("NoAdsMenu");
    parts.obj_main.Get()->SetParent(holder);
    offer->obj_main = parts.obj_main;
    offer->rect_main = parts.rect_main;
    offer->cv_main = parts.cv_main;
    offer->time_noads_txt = Handle<Text>(world.CreateNode("Minutes", holder)->AddComponent<Text>());
    ui->ui_no_ads_manager = Handle<UINoAdsManager>(offer);
    Frames(1);
  }

  void Open() {
    ui->ActiveUINoads();
    Run(popup_animation::kSeconds + 0.05);
  }

  /// Accepts with a rewarded ad ready and watched to its reward.
  void AcceptWatched() {
    // Needs the offer open and `shown` empty, since the check expects exactly one entry; the list
    // is cleared afterwards so that the next call can make the same check. A failed ASSERT returns
    // from this helper alone, and the calling test goes on.
    max->rw = 0.02;
    offer->SaveUsBtn();
    ASSERT_EQ(max->shown, std::vector<std::string>{"rewarded"});
    max->shown.clear();
    // The reward is marked as earned before the ad closes, so the close finds it already set.
    hub->isGetReward = true;
    max->Close(false);
    Run(popup_animation::kSeconds + 0.05);
  }

  bool Shown() const { return offer->obj_main.Get()->ActiveFlag(); }
  // The default of -1 tells a missing key apart from the lengths 8, 5 and 2 that the tests expect.
  float Stored() { return PrefsOf(world.Services()).GetFloat(UINoAdsManager::kTimeKey, -1); }
  /// The minutes of the open ad-free window; the placements' clock stands at 1000 s.
  double WindowMinutes() const { return (ads->timeEndNoAds - 1000.0) / 60.0; }

  UINoAdsManager* offer = nullptr;
};

TEST_F(NoAdsOfferTest, EachAcceptedOfferIsShorterDownToTwoMinutesAndTheSequenceSurvivesARestart) {
  EXPECT_FLOAT_EQ(Stored(), 8) << "the first start stores the first offer";
  struct Offer {
    const char* shown;
    double window;
    float stored_after;
  };
  // Each acceptance takes 3 minutes off the next offer until it reaches 2, where it stays. The
  // value stored after one row is therefore the text shown in the next, and the repeated last row
  // proves the floor.
  const Offer offers[] = {{"8", 8, 5}, {"5", 5, 2}, {"2", 2, 2}, {"2", 2, 2}};
  for (const Offer& o : offers) {
    SCOPED_TRACE(o.shown);
    analytics->Clear();
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(offer->time_noads_txt.Get()->text, o.shown);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(game->is_pause);
    AcceptWatched();
    // The clock does not move between rounds, so the second round ends at 1300 s although the
    // first had reached 1480 s: the new window replaces the old one and adds nothing to it.
    EXPECT_DOUBLE_EQ(WindowMinutes(), o.window);
    EXPECT_FALSE(ads->CanShowAds());
    EXPECT_FLOAT_EQ(Stored(), o.stored_after);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Scale(), 1.0f) << "the reward closes the offer and the game runs again";
    EXPECT_FALSE(game->is_pause);
    EXPECT_FALSE(MainPanelHidden()) << "the offer touches no native panel";
    const std::vector<AnalyticsEvent> events = analytics->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0],
              (AnalyticsEvent{"Ads_status_11", {{"internets", "True"}, {"ads_type", "rw"}, {"ads_pos", "no_ads"}}}));
  }
  // The open window lives in the placements' memory only; the minutes come back from the store.
  world.Destroy(&offer->GetNode());
  Frames(1);
  Place();
  EXPECT_FLOAT_EQ(offer->Time_noads(), 2);
  Open();
  EXPECT_EQ(offer->time_noads_txt.Get()->text, "2");
}

TEST_F(NoAdsOfferTest, DecliningOrFindingNoRewardedAdLeavesWindowAndStoreAsTheyWere) {
  Open();
  AcceptWatched();  // a window of 8 is open and 5 is stored
  // The end stands at 1480 s here, and neither the decline nor the failed request below may move
  // it.
  const double window = ads->timeEndNoAds;

  Open();
  offer->CloseBtn();
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_TRUE(max->shown.empty()) << "declining requests no ad";
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(game->is_pause);

  // AcceptWatched() set `rw` to 0.02, so the value is made negative here to leave no rewarded ad
  // to show.
  max->rw = -1;
  Open();
  offer->SaveUsBtn();
  Run(1);
  EXPECT_TRUE(Shown()) << "with no rewarded ad the offer stays open";
  EXPECT_EQ(Scale(), 0.0f);

  EXPECT_DOUBLE_EQ(ads->timeEndNoAds, window);
  EXPECT_FLOAT_EQ(Stored(), 5);
  EXPECT_FLOAT_EQ(offer->Time_noads(), 5);
}

TEST_F(NoAdsOfferTest, ASecondAcceptanceReplacesTheLongerWindowWithOneFromNow) {
  double now = 1000;
  // The placements take their clock when they are created, so a movable clock needs a new manager.
  // The lambda reads the local `now` by reference, and adding to `now` moves the placements' time.
  world.Destroy(&ads->GetNode());
  Frames(1);
  ads = world.CreateNode("Ads")->AddComponent<AdsManager>([&now] { return now; });
  ads->Init();
  Open();
  AcceptWatched();
  EXPECT_DOUBLE_EQ(ads->timeEndNoAds, 1000.0 + 8 * 60);
  now += 60;
  Open();
  AcceptWatched();
  // At 1060 s the first window still had 420 s to run; the second ends at 1360 s, which leaves 300
  // s.
  EXPECT_DOUBLE_EQ(ads->timeEndNoAds, 1060.0 + 5 * 60);
}

TEST_F(NoAdsOfferTest, TheOfferWaitsForAnOpenPopupAndOpensOnceHoweverOftenItIsAskedFor) {
  ui->EnableSetting();
  Run(0.3);
  ui->ActiveUINoads();
  ui->ActiveUINoads();
  Run(0.5);
  EXPECT_FALSE(Shown()) << "the settings hold the game";
  ui->DisableSetting();
  Frames(1);
  EXPECT_TRUE(Shown()) << "the first frame after the settings resumed the game";
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(game->is_pause);
  // Asking while the offer is already up must not queue another opening. The full second after the
  // close gives such a leftover request time to show itself.
  ui->ActiveUINoads();
  Run(0.3);
  offer->CloseBtn();
  Run(1);
  EXPECT_FALSE(Shown()) << "no request is left over to open it again";
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(game->is_pause);
}

TEST_F(NoAdsOfferTest, TheOfferAnimatesOnRealTimeAndAReopenInsideItsCloseStaysUp) {
  ui->ActiveUINoads();
  // Read before any time has run, so these are the animation's starting values: fully transparent
  // and one and a half times the size.
  EXPECT_FLOAT_EQ(offer->cv_main.Get()->Alpha(), 0);
  EXPECT_FLOAT_EQ(offer->rect_main.Get()->Scale().x, 1.5f);
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_FLOAT_EQ(offer->cv_main.Get()->Alpha(), 1);
  EXPECT_FLOAT_EQ(offer->rect_main.Get()->Scale().x, 1);
  offer->CloseBtn();
  // The close is still running when the offer is asked for again. The longer run that follows
  // would let the old close hide the popup if the reopening had not overridden it.
  Run(0.1);
  ui->ActiveUINoads();
  Run(0.5);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(offer->cv_main.Get()->Alpha(), 1);
  EXPECT_FLOAT_EQ(offer->rect_main.Get()->Scale().x, 1);
  EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(NoAdsOfferTest, AStoredValueThatIsNoNumberReadsAsAFirstOfferAndIsKeptUntilAnAcceptance) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  PrefsOf(world.Services()).SetFloat(UINoAdsManager::kTimeKey, nan);
  world.Destroy(&offer->GetNode());
  Frames(1);
  Place();
  EXPECT_FLOAT_EQ(offer->Time_noads(), 8);
  // NaN is unequal even to itself, so isnan() is needed here. Reading the bad value as 8 did not
  // write 8 back; the store changes at the acceptance below, which saves 5.
  EXPECT_TRUE(std::isnan(Stored()));
  Open();
  EXPECT_EQ(offer->time_noads_txt.Get()->text, "8");
  AcceptWatched();
  EXPECT_DOUBLE_EQ(WindowMinutes(), 8);
  EXPECT_FLOAT_EQ(Stored(), 5);
}

}  // namespace
}  // namespace tw::test
