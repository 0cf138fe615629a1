/*
 * Drives the shop through its handlers on saved money and made-up price ladders, then reads back
 * texts, visible objects, levels, purse and clock scale. Each fixture passes a JSON save and,
 * where prices matter, four ladders in the order bag, hook, rod, knife. A test opens the shop,
 * picks a tab, buys with money or a rewarded ad and leaves, which leads either back to the HUD or
 * to the gift popup. Ads, fades and the coin burst take time, so frames are run between a press
 * and the checks that depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fishing/tutorial_menu.hpp"
#include "shop_fixture.hpp"

namespace tw::test {
namespace {

// Bag: five rows, the first price exactly at the rewarded limit. Hook: three rows, just above it. Rod: a price
// with a fraction. Knife: a single row, complete from the start.
AuthoredData Mixed() { return Ladders({0, 300, 900, 3200, 9500}, {0, 300.5f, 750}, {0, 12.5f, 800}, {0}); }

// The bag starts at level 1, its second row, so its next price is the third entry, 900; the other
// ladders start at level 0. With 299 in hand only the rod's 12.5 can be paid.
class ShopDisplayTest : public ShopFixture {
 protected:
  ShopDisplayTest() : ShopFixture(R"({"First_open":false,"Money":299,"BagUpgradeProgress":1})", Mixed()) {}
};

TEST_F(ShopDisplayTest, EachTabShowsItsLadderItsPriceAndTheButtonsTheMoneyAllows) {
  struct Case {
    ItemType tab;
    const char* label;
    const char* stat;
    const char* price;  // nullptr: the ladder is complete
    // A price within the rewarded limit shows the ad button together with the right money button;
    // above it the centre money button stands alone. So the rod's 12.5 gives ads and right, the
    // hook's 300.5 gives center, and a complete ladder gives none of them.
    bool ads, right, center, affordable;
    // The filled share is (level + 1) / rows: the bag at level 1 of five rows gives 2 / 5, the
    // knife's single row gives 1.
    float fill;
    std::vector<float> marks;  // in fifths, thirds, ... of the strip
    const char* preview;
  };
  const float w = kStripWidth;
  const Case cases[] = {
      {ItemType::Bag,
       "SLOT:",
       "2",
       "900",
       false,
       false,
       true,
       false,
       2 / 5.0f,
       {w / 5, 2 * w / 5, 3 * w / 5, 4 * w / 5},
       "gear/bag_basket.svg"},
      {ItemType::Hook,
       "ATTACK:",
       "1",
       "300.5",
       false,
       false,
       true,
       false,
       1 / 3.0f,
       {w / 3, 2 * w / 3},
       "gear/hook_steel.svg"},
      {ItemType::Rod,
       "TIME:",
       "1",
       "12.5",
       true,
       true,
       false,
       true,
       1 / 3.0f,
       {w / 3, 2 * w / 3},
       "gear/rod_bamboo.svg"},
      {ItemType::Knife, "DURABILITY:", "1", nullptr, false, false, false, false, 1, {}, "processing/knife_kitchen.svg"},
  };
  OpenShop();
  EXPECT_EQ(shop->Item_type(), ItemType::Bag) << "the first tab is selected on opening";
  EXPECT_EQ(shop->txt_money.Get()->text, "299");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Tab(c.tab);
    EXPECT_EQ(shop->txt_name_upgrade.Get()->text, c.label);
    EXPECT_EQ(shop->txt_count_upgrade.Get()->text, c.stat);
    // Both money buttons carry the price although only one of them is shown, so both texts are
    // checked. A null price has no text to compare.
    if (c.price) {
      EXPECT_EQ(shop->txt_money_right_upgrade.Get()->text, c.price);
      EXPECT_EQ(shop->txt_money_center_upgrade.Get()->text, c.price);
    }
    EXPECT_EQ(Shown(shop->obj_btn_ads), c.ads);
    EXPECT_EQ(Shown(shop->obj_btn_money_right), c.right);
    EXPECT_EQ(Shown(shop->obj_btn_money_center), c.center);
    EXPECT_EQ(Shown(shop->obj_upgrade), c.price != nullptr);
    EXPECT_EQ(Shown(shop->obj_max), c.price == nullptr);
    if (c.price) {
      EXPECT_EQ(shop->button_money_right.Get()->Interactable(), c.affordable);
      EXPECT_EQ(shop->button_money_center.Get()->Interactable(), c.affordable);
    }
    EXPECT_FLOAT_EQ(shop->image_progress_upgrade.Get()->FillAmount(), c.fill);
    const std::vector<float> marks = Marks();
    // Five rows are split by four marks, three rows by two, a single row by none. The sizes must
    // agree before the loop indexes both lists.
    ASSERT_EQ(marks.size(), c.marks.size());
    for (size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i], c.marks[i], 0.01f);
    EXPECT_EQ(shop->item_preview.Get()->sprite->path, c.preview);
    for (size_t i = 0; i < shop->btnItemShops.size(); ++i) {
      const BtnItemShop* tab = shop->btnItemShops[i].Get();
      const bool selected = tab->item_Type == c.tab;
      EXPECT_EQ(Shown(tab->obj_active), selected);
      EXPECT_EQ(Shown(tab->obj_highlight), selected);
      EXPECT_EQ(Shown(tab->obj_df), !selected);
    }
  }
  // The bag needs the most marks, four. The shorter ladders visited after it use two or none, so
  // the count stays at 4.
  EXPECT_EQ(shop->DividerMarks().size(), 4u) << "the marks are pooled, never made twice";
}

// The chosen tab does not outlive a visit: after leaving on the knife, the next opening must light
// the first tab and not the fourth.
TEST_F(ShopDisplayTest, ReopeningSelectsTheFirstTabAgain) {
  OpenShop();
  Tab(ItemType::Knife);
  ui->DisableShopMenu();
  Run(0.5);
  OpenShop();
  EXPECT_EQ(shop->Item_type(), ItemType::Bag);
  EXPECT_TRUE(Shown(shop->btnItemShops[0].Get()->obj_active));
  EXPECT_FALSE(Shown(shop->btnItemShops[3].Get()->obj_active));
}

// The saved level 9 lies past a four-row ladder, whose last index is 3.
class ShopPastTheEndTest : public ShopFixture {
 protected:
  ShopPastTheEndTest()
      : ShopFixture(R"({"First_open":false,"Money":120,"BagUpgradeProgress":9})",
                    Ladders({0, 100, 200, 300}, {0, 150}, {0, 150}, {0, 150})) {}
};

TEST_F(ShopPastTheEndTest, ALevelPastTheLastRowShowsTheLadderCompleteAndBuysNothing) {
  OpenShop();
  EXPECT_FLOAT_EQ(shop->image_progress_upgrade.Get()->FillAmount(), 1);
  EXPECT_TRUE(Shown(shop->obj_max));
  EXPECT_FALSE(Shown(shop->obj_upgrade));
  EXPECT_EQ(shop->txt_count_upgrade.Get()->text, "4") << "the last row's bag";
  // Neither value of the flag may move the level from 3, start an effect or make the visit count
  // as one with an upgrade.
  shop->UpgradeItem(false);
  shop->UpgradeItem(true);
  EXPECT_FLOAT_EQ(Level(ItemType::Bag), 3);
  EXPECT_FALSE(shop->IsUpgraded());
  EXPECT_EQ(LiveEffects(), 0u);
}

// Every bag level costs 100; the other ladders have three rows.
class ShopBuyTest : public ShopFixture {
 protected:
  // A purse of 120 pays for one bag level but not for the first hook, rod or knife upgrade at 150.
  ShopBuyTest()
      : ShopFixture(R"({"First_open":false,"Money":120})",
                    Ladders({0, 100, 100, 100}, {0, 150, 400}, {0, 150, 500}, {0, 150, 500})) {}
};

TEST_F(ShopBuyTest, TheHudOpensTheShopBehindItsAdAndHidesItself) {
  struct Case {
    int step_before, step_after;
  };
  for (const Case& c : {Case{9, 10}, Case{4, 4}}) {
    SCOPED_TRACE(c.step_before);
    // The step is saved before TutorialMenu is created, so that the menu starts from it. Opening
    // the shop moves step 9 on to 10 and leaves step 4 alone.
    PrefsOf(world.Services()).SetInt("Tutorial", c.step_before);
    Node* node = world.CreateNode("TutorialMenu");
    node->AddComponent<TutorialMenu>();
    Frames(1);
    ui->EnableMenu();
    hud->OnShopButtonPress();
    EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), c.step_after) << "the shop is the tutorial's last step";
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(game->is_pause);
    EXPECT_TRUE(MainPanelHidden());
    EXPECT_FALSE(shop->IsUpgraded());
    ui->DisableShopMenu();
    ui->EnableMenu();
    Run(0.5);
    // The node goes before the next case, so that TutorialMenu::Instance() then gives the menu
    // built from the new step.
    world.Destroy(node);
    Frames(1);
  }
}

TEST_F(ShopBuyTest, AMoneyUpgradeRunsOnceWhateverTheAdDoesAndKeepsTheGamePaused) {
  struct Case {
    const char* what;
    double fa;
    bool show_starts;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"no interstitial ready", -1, true, {}},
      {"an interstitial shown first", 0.01, true, {"inter"}},
      {"a ready interstitial whose show does not start", 0.01, false, {}},
  };
  // The level carries over from case to case: 1, 2, 3. That uses up the three bag rows that cost
  // money, so a fourth case would need a longer ladder.
  float level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case spends the 100 added here, so the purse is back at 120 after each purchase.
    stats->AddFunds(100);
    OpenShop();
    max->fa = c.fa;
    max->show_starts = c.show_starts;
    max->shown.clear();
    const float money = SavedMoney();
    shop->BtnUpgradeMoney();
    // Only a ready interstitial brings a break to run through. When its show does not start,
    // nothing is on screen and there is nothing to close.
    if (c.fa != -1) {
      RunBreak();
      if (!max->shown.empty()) max->Close();
    }
    Frames(2);
    EXPECT_EQ(max->shown, c.shown);
    EXPECT_FLOAT_EQ(Level(ItemType::Bag), ++level) << "one level, bought once";
    EXPECT_FLOAT_EQ(money - SavedMoney(), 100);
    // Stops the test when there is no effect, because front() below needs a list that is not
    // empty. The sparkle is read only before Leave(), which removes the effects.
    ASSERT_EQ(LiveEffects(), 1u);
    EXPECT_TRUE(shop->IsUpgraded());
    EXPECT_EQ(Scale(), 0.0f) << "the shop stays paused after the ad";
    const auto* sparkle = shop->Effects().front().Get()->GetComponent<UpgradeSparkle>();
    Run(UpgradeSparkle::kSeconds + 0.05);
    EXPECT_FALSE(sparkle->IsPlaying()) << "the effect plays to its end while the game is paused";
    EXPECT_FLOAT_EQ(sparkle->group.Get()->Alpha(), 0);
    // With no interstitial ready from here on, none can come in while the shop is being left.
    max->fa = -1;
    Leave();
    EXPECT_FALSE(GiftShown()) << "an upgrade never leads to the gift";
    EXPECT_FALSE(MainShown());
    EXPECT_EQ(LiveEffects(), 0u) << "the effects go with the panel";
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(game->is_pause);
    EXPECT_FALSE(MainPanelHidden());
  }
}

// The press uses the same handler as a paid upgrade, but with no level bought the visit counts as
// one without an upgrade: leaving brings up the gift, with the game still paused and the HUD
// hidden.
TEST_F(ShopBuyTest, ARefusedMoneyPurchaseCelebratesNothingAndStillLeadsToTheGift) {
  OpenShop();
  Tab(ItemType::Hook);  // 150 over a purse of 120
  shop->BtnUpgradeMoney();
  Frames(2);
  EXPECT_FLOAT_EQ(Level(ItemType::Hook), 0);
  EXPECT_FLOAT_EQ(SavedMoney(), 120);
  EXPECT_EQ(LiveEffects(), 0u);
  EXPECT_FALSE(shop->IsUpgraded());
  EXPECT_EQ(shop->txt_count_upgrade.Get()->text, "1");
  Leave();
  EXPECT_FALSE(MainShown());
  EXPECT_TRUE(GiftShown());
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(HudShown());
}

TEST_F(ShopBuyTest, ARewardedUpgradeIsFreeAndLoggedAndNeedsAnEarnedReward) {
  OpenShop();
  Tab(ItemType::Knife);
  shop->BtnUpgradeAds();
  Frames(2);
  EXPECT_FLOAT_EQ(Level(ItemType::Knife), 0) << "no rewarded ad ready: nothing";
  EXPECT_TRUE(RewardedEvents().empty());

  max->rw = 0.02;
  shop->BtnUpgradeAds();
  ASSERT_EQ(max->shown, std::vector<std::string>{"rewarded"});
  EarnReward();
  EXPECT_FLOAT_EQ(Level(ItemType::Knife), 1);
  // The knife's first upgrade costs 150, more than the purse holds, so the unchanged 120 shows
  // that the reward alone paid for it.
  EXPECT_FLOAT_EQ(SavedMoney(), 120);
  EXPECT_EQ(LiveEffects(), 1u);
  EXPECT_EQ(Scale(), 0.0f);
  const std::vector<AnalyticsEvent> logged = RewardedEvents();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].params,
            (std::vector<AnalyticsParam>{{"internets", "True"}, {"ads_type", "rw"}, {"ads_pos", "shop"}}));

  // A reward that comes in for a ladder already at its top buys nothing, but the ad was watched.
  shop->BtnUpgradeAds();
  EarnReward();
  shop->BtnUpgradeAds();
  EarnReward();
  // The knife's three rows end at level 2. The first two rewards raise the level and start an
  // effect each, the third only adds its log entry: 2 effects against 3 events.
  EXPECT_FLOAT_EQ(Level(ItemType::Knife), 2);
  EXPECT_EQ(RewardedEvents().size(), 3u);
  EXPECT_EQ(LiveEffects(), 2u);
  EXPECT_TRUE(Shown(shop->obj_max));
}

class ShopGiftTest : public ShopFixture {
 protected:
  // The default argument keeps the fixture default-constructible, which TEST_F requires.
  explicit ShopGiftTest(float money = 120)
      : ShopFixture(R"({"First_open":false,"Money":)" + FormatFloat(money) + "}") {}
};

TEST_F(ShopGiftTest, LeavingWithoutAnUpgradeOffersTheGiftAtAnyMoney) {
  for (float money : {0.0f, 5000.0f}) {
    SCOPED_TRACE(money);
    // The difference can be negative: 0 - 120 empties the purse, and 5000 - 0 fills it in the
    // second round.
    stats->AddFunds(money - SavedMoney());
    OpenShop();
    // Exit is pressed here without Leave() so that the two stages can be seen apart: after one
    // animation the shop is gone and the gift is up, after another its close button shows.
    shop->OnExitButtonPressed();
    Run(popup_animation::kSeconds + 0.05);
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(Shown(shop->obj_btn_close)) << "the close button waits for the fade";
    EXPECT_TRUE(shop->btn_get_money.Get()->Interactable());
    Run(popup_animation::kSeconds + 0.05);
    EXPECT_TRUE(Shown(shop->obj_btn_close));
    EXPECT_EQ(Scale(), 0.0f);

    shop->CloseNotEnoughtMoney();
    Run(popup_animation::kSeconds + 0.1);
    EXPECT_FALSE(GiftShown());
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(MainPanelHidden());
    EXPECT_FLOAT_EQ(SavedMoney(), money) << "closing gives nothing";
  }
}

TEST_F(ShopGiftTest, TheGiftIsCreditedOnceAtTheEndOfTheCoinBurst) {
  OpenShop();
  Leave();
  ASSERT_TRUE(GiftShown());
  shop->GetMoneyButton();
  Frames(2);
  EXPECT_TRUE(GiftShown()) << "no rewarded ad ready: the popup stays";
  EXPECT_TRUE(shop->btn_get_money.Get()->Interactable());

  max->rw = 0.02;
  shop->GetMoneyButton();
  EarnReward();
  EXPECT_FALSE(shop->btn_get_money.Get()->Interactable());
  EXPECT_FALSE(Shown(shop->obj_btn_close));
  // The button is already disabled; a second press and reward during the burst must not start
  // another payment.
  shop->GetMoneyButton();
  EarnReward();
  // Stops 0.2 s short of the burst's end, then the next run steps 0.3 s across it. That pins the
  // credit to the end: 120 before, 120 + 200 = 320 after.
  Run(UIPoolMoneyManager::kSeconds - 0.2);
  EXPECT_FLOAT_EQ(SavedMoney(), 120) << "the money arrives with the last of the burst";
  EXPECT_EQ(Scale(), 0.0f);
  Run(0.3);
  EXPECT_FLOAT_EQ(SavedMoney(), 320);
  EXPECT_FLOAT_EQ(stats->Money(), 320);
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(Scale(), 1.0f);
  Run(popup_animation::kSeconds + 0.1);
  EXPECT_FALSE(GiftShown());
  // Three seconds outlast another whole burst, so a payment started by the second press would show
  // by now.
  Run(3);
  EXPECT_FLOAT_EQ(SavedMoney(), 320) << "paid once";
  EXPECT_TRUE(RewardedEvents().empty()) << "the gift logs no ad event of its own";
}

}  // namespace
}  // namespace tw::test
