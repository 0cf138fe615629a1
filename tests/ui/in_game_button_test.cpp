/*
 * Checks the in-game HUD: when its buttons can be used, what its counters show, and how its
 * settings button opens a popup around an ad break. The fixture builds the HUD by hand and hands
 * it to the UI object, whose calls then show, lock and unlock it. The settings and map popups
 * pause the game, so their tests step time with Run and look for the scale to return to 1 after
 * the close.
 */
#include "ui/in_game_button.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus_fixture.hpp"
#include "state/fish_item.hpp"
#include "state/player_inventory.hpp"

namespace tw::test {
namespace {

class HudTest : public MenusFixture {
 protected:
  HudTest() {
    inventory = world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
    Node* root = world.CreateNode("HUD", canvas);
    Rect(*root);
    hud = root->AddComponent<InGameButton>();
    // Looping over pointers to the fields lets each new button be stored straight into its own
    // handle.
    for (Handle<Button>* field : {&hud->shopButton, &hud->collectionButton, &hud->mapButton, &hud->pauseButton}) {
      Node* node = world.CreateNode("Button", root);
      Rect(*node);
      *field = Handle<Button>(node->AddComponent<Button>());
    }
    for (Handle<Text>* field : {&hud->moneyText, &hud->fishText, &hud->scaledText})
      *field = Handle<Text>(world.CreateNode("Text", root)->AddComponent<Text>());
    hud->instructions = world.CreateNode("Instructions", root)->GetHandle();
    ui->in_game_button = Handle<InGameButton>(hud);
    // One frame passes before the log is cleared, so events from the setup do not count in a test.
    Frames(1);
    analytics->Clear();
  }

  std::vector<bool> Usable() const {
    std::vector<bool> out;
    for (const Handle<Button>& b : {hud->shopButton, hud->collectionButton, hud->mapButton, hud->pauseButton})
      out.push_back(b.Get()->Interactable());
    return out;
  }
  bool Shown() const { return hud->GetNode().ActiveFlag(); }
  bool InstructionsShown() const { return hud->instructions.Get()->ActiveFlag(); }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->Events()) names.push_back(e.name);
    return names;
  }

  PlayerInventory* inventory = nullptr;
  InGameButton* hud = nullptr;
};

TEST_F(HudTest, HiddenUntilPlayThenUsableWhileIdleAndLockedWhileTheHookIsOut) {
  const std::vector<bool> none(4, false), all(4, true);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Usable(), none);
  ui->EnableMenu();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Usable(), all);
  ui->DisableFishingButton();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Usable(), none);
  EXPECT_TRUE(InstructionsShown());
  // Switched off by hand, so that the check below can only pass if EnableFishingButton itself
  // turns the button on again.
  hud->shopButton.Get()->SetEnabled(false);
  ui->EnableFishingButton();
  EXPECT_EQ(Usable(), all);
  EXPECT_TRUE(hud->shopButton.Get()->Enabled()) << "the launcher's idle switches the shop button on";
  EXPECT_FALSE(InstructionsShown());
}

TEST_F(HudTest, CountersShowMoneyWithTwoDigitsAndFishAgainstTheBag) {
  ui->EnableMenu();
  const int capacity = DataGameManager::Instance()->GetMaxFishInInventory();
  struct Case {
    float money;
    const char* shown;
  };
  // One digit gets a leading zero and four digits stay whole: 7.4 reads 07 and 1234 is not cut.
  for (const Case& c : {Case{7.4f, "07"}, Case{5, "05"}, Case{1234, "1234"}}) {
    stats->SetMoney(c.money);
    Frames(1);
    EXPECT_EQ(hud->moneyText.Get()->text, c.shown);
  }
  // The new fish is unscaled, so only the first counter moves to 1 while the scaled one stays at
  // 0, both against the same capacity.
  inventory->AddUnScaledFish(std::make_shared<FishItem>());
  Frames(1);
  EXPECT_EQ(hud->fishText.Get()->text, "1/" + std::to_string(capacity));
  EXPECT_EQ(hud->scaledText.Get()->text, "0/" + std::to_string(capacity));
}

TEST_F(HudTest, TheSettingsButtonOpensItsPopupOnceWhateverTheAdDoes) {
  struct Case {
    const char* what;
    double fa;
    bool show_starts;
  };
  const Case cases[] = {
      {"no interstitial ready", -1, true},
      {"an interstitial shown and closed", 0.01, true},
      {"a ready interstitial whose show does not start", 0.01, false},
  };
  ui->EnableMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    max->fa = c.fa;
    max->show_starts = c.show_starts;
    max->shown.clear();
    analytics->Clear();
    hud->OnSettingButton();
    EXPECT_EQ(Events().back(), "Button_11") << "logged right after the request";
    EXPECT_EQ(setting->obj_main.Get()->ActiveFlag(), c.fa == -1) << "with an ad due the popup waits for its end";
    RunBreak();
    // In the last case nothing was shown and there is no ad to close, yet the popup must open all
    // the same.
    if (!max->shown.empty()) max->Close();
    Frames(1);
    EXPECT_TRUE(setting->obj_main.Get()->ActiveFlag());
    EXPECT_EQ(Scale(), 0.0f) << "the popup pauses after the ad restored the scale";
    EXPECT_TRUE(game->is_pause);
    // Closing the popup may bring an ad of its own. The list still holds the one from the opening,
    // so only growth past this count tells that there is a new ad to close.
    const size_t ads_before_close = max->shown.size();
    setting->CloseBtn();
    RunBreak();
    if (max->shown.size() > ads_before_close) max->Close();
    Run(0.3);
    EXPECT_FALSE(setting->obj_main.Get()->ActiveFlag());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(game->is_pause);
    EXPECT_FALSE(ads->Active_ads_break());
  }
}

TEST_F(HudTest, TheMapNoticeFlashesOnceForHalfASecondOfRealTime) {
  Node* notice = world.CreateNode("ComingSoon", map->obj_main.Get());
  map->obj_comingsoon = notice->GetHandle();
  ui->EnableMapMenu();
  Run(0.3);
  EXPECT_FALSE(notice->ActiveFlag());
  map->ActiveComingSoon();
  // Taps come at 0, 0.2 and 0.4 s and the notice is gone at 0.52 s. Had a later tap restarted the
  // timer, it would stay up until 0.7 or 0.9 s.
  Run(0.2);
  map->ActiveComingSoon();
  Run(0.2);
  map->ActiveComingSoon();
  EXPECT_TRUE(notice->ActiveFlag());
  Run(0.12);
  EXPECT_FALSE(notice->ActiveFlag()) << "hidden 0.5 s after the first tap, with the game paused";
  map->ActiveComingSoon();
  EXPECT_TRUE(notice->ActiveFlag());
  // The map closes with the notice still up, and the scale must come back all the same.
  map->CloseButton();
  Run(0.3);
  EXPECT_EQ(Scale(), 1.0f) << "the map closes with no ad";
}

}  // namespace
}  // namespace tw::test
