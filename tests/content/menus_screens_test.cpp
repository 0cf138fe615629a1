#include <gtest/gtest.h>

#include <string>

#include "menus_screen_fixture.hpp"
#include "state/data_game_manager.hpp"
#include "ui/claim_menu.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

class MenusScreensTest : public MenusScreenFixture {};

TEST_P(MenusScreensTest, TheClaimPopupIsWhollyOnScreenAndItsButtonPays) {
  StartHub();
  const float before = DataGameManager::Instance()->GetMoney();
  UIManager::Instance()->EnableClaimMenu(75, ClaimBy::chest);
  Run(0.5);
  for (const char* part : {"Panel", "ClaimButton", "DoubleButton", "Amount"}) EXPECT_TRUE(OnScreen(part)) << part;
  Keep("claim");
  TapOn("ClaimButton");
  Run(1.1);
  Keep("claim_coins");
  Run(1.5);
  EXPECT_FLOAT_EQ(DataGameManager::Instance()->GetMoney() - before, 75);
  EXPECT_FALSE(Shown("ClaimMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);
}

TEST_P(MenusScreensTest, TheHudAndTheSmallPopupsAreWhollyOnScreenAndClose) {
  StartHub();
  UIManager* ui = UIManager::Instance();
  ui->EnableMenu();
  Frames(2);
  for (const char* part : {"MoneyCounter", "FishCounter", "DishCounter", "SettingsButton", "MapButton",
                           "CollectionButton", "ShopButton", "ExitButton"})
    EXPECT_TRUE(OnScreen(part)) << part;
  Keep("hud");

  TapOn("SettingsButton");
  Run(0.5);
  ASSERT_TRUE(Shown("SettingsMenu"));
  EXPECT_EQ(world.TimeScale(), 0.0f);
  Keep("settings");
  TapOn("MusicToggle");
  Frames(2);
  Keep("settings_music_off");
  EXPECT_FALSE(Named("MusicToggle").Children()[1]->ActiveFlag()) << "the on look is gone";
  TapOn("MusicToggle");
  TapOn("ResumeButton");
  Run(0.5);
  EXPECT_FALSE(Shown("SettingsMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);

  TapOn("MapButton");
  Run(0.5);
  ASSERT_TRUE(Shown("MapMenu"));
  TapOn("SailButton");
  Frames(2);
  EXPECT_TRUE(Shown("ComingSoon"));
  Keep("map");
  Run(0.6);
  EXPECT_FALSE(Shown("ComingSoon"));
  TapOn("CloseButton");
  Run(0.5);
  EXPECT_FALSE(Shown("MapMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenusScreensTest, MenusWindows(), MenusWindowName);

}  // namespace
}  // namespace tw::test
