/*
 * Opens the claim popup, the settings, the map and the collection in the drawn hub and uses them
 * by tapping. Each test waits for the animations to end, checks that the parts fit the window, and
 * then checks the effect: money paid, the popup closed, the time scale back. Pictures are kept
 * along the way if a folder is set for them. The collection test builds on its own earlier steps,
 * from an empty collection to a full one whose first chest is claimed.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus_screen_fixture.hpp"
#include "state/data_game_manager.hpp"
#include "ui/claim_menu.hpp"
#include "ui/collection/collection_menu.hpp"
#include "ui/popup_animation.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

class MenusScreensTest : public MenusScreenFixture {
 protected:
  /// Every frame is drawn in software, so long waits go by in long frames; the tweens still end exactly.
  void Wait(double seconds) { Run(seconds, 0.1); }
  // Goes through the live UIManager on each call, so it may be used only after the hub has
  // started.
  CollectionMenu& Collection() { return *UIManager::Instance()->collection_menu.Get(); }
  // The stages of opening the collection run one after another, so their lengths add up: the
  // popup, the wait before the reveal and the count-up. The extra 0.1 is one more of the long
  // frames that Wait uses, so rounding cannot leave the last stage unfinished.
  static constexpr double kCollectionSequence = popup_animation::kSeconds + CollectionMenu::kRevealWaitSeconds +
                                                CollectionMenu::kCountUpSeconds + 0.1;
};

TEST_P(MenusScreensTest, TheClaimPopupIsWhollyOnScreenAndItsButtonPays) {
  StartHub();
  // The test compares the gain and not the balance, so it holds whatever money the hub starts
  // with.
  const float before = DataGameManager::Instance()->GetMoney();
  UIManager::Instance()->EnableClaimMenu(75, ClaimBy::chest);
  Run(0.5);
  for (const char* part : {"Panel", "ClaimButton", "DoubleButton", "Amount"}) EXPECT_TRUE(OnScreen(part)) << part;
  Keep("claim");
  TapOn("ClaimButton");
  // The wait is split to keep a picture on the way. Payment and closing are checked after both
  // parts, 2.6 seconds after the tap.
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
  // The second tap turns the music back on, so the popup is left with the setting it was opened
  // with.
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
  // Nothing is tapped here: the notice must go away by itself within this time, while the map
  // stays open until its own button is pressed.
  Run(0.6);
  EXPECT_FALSE(Shown("ComingSoon"));
  TapOn("CloseButton");
  Run(0.5);
  EXPECT_FALSE(Shown("MapMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);
}

TEST_P(MenusScreensTest, TheCollectionShowsTheShippedDataWithoutWorkaroundsAndPaysItsChests) {
  StartHub();
  UIManager::Instance()->EnableMenu();
  Frames(2);
  TapOn("CollectionButton");
  Wait(kCollectionSequence);
  ASSERT_TRUE(Shown("CollectionPopup"));
  Keep("collection_empty");
  for (const char* part : {"Panel", "StarBar", "StarCount", "Grid"}) EXPECT_TRUE(OnScreen(part)) << part;
  TapOn("CloseButton");
  Wait(popup_animation::kSeconds + 0.1);
  EXPECT_FALSE(Shown("CollectionPopup"));

  DataGameManager& game = *DataGameManager::Instance();
  const auto& fish = game.BaseFishItems();
  // Leaves out every third fish starting with the second (1, 4, 7 and so on), so the collection
  // shows seen and unseen entries side by side.
  for (size_t i = 0; i < fish.size(); ++i)
    if (i % 3 != 1) game.AddFishInCollection(fish[i]->displayName);
  Wait(0.3);
  Keep("collection_notice");
  EXPECT_TRUE(Shown("NewFishBadge"));
  UIManager::Instance()->EnableCollectionMenu();
  Wait(kCollectionSequence);
  Keep("collection_some_fish");

  // From here on all species count as seen. The popup is closed and opened again so that its whole
  // opening sequence runs on the full data before the chests are examined.
  Collection().TestAddCollectionFish();
  UIManager::Instance()->DisableCollectionMenu();
  Wait(popup_animation::kSeconds + 0.1);
  UIManager::Instance()->EnableCollectionMenu();
  Wait(kCollectionSequence);
  Named("Content").GetComponent<RectTransform>()->anchor_offset.y = 0;
  Frames(1);
  Keep("collection_claimable");
  EXPECT_EQ(log.Count(LogLevel::Error, CollectionMenu::kDataFault), 0);
  ASSERT_EQ(Collection().list_item_ui_chest.size(), game.BaseDataRewardCollections().size());
  // Starting below zero lets the first chest stand at 0. Each later one must lie strictly further
  // right, so two chests at the same spot fail as well.
  float previous = -1;
  for (const auto& handle : Collection().list_item_ui_chest) {
    ItemUIChest& chest = *handle.Get();
    EXPECT_TRUE(chest.can_open) << "every species seen reaches every milestone";
    const float x = chest.GetNode().GetComponent<RectTransform>()->anchor_offset.x;
    EXPECT_GT(x, previous) << "the chests stand along the bar in order";
    previous = x;
  }

  const float before = game.GetMoney();
  // The reward is read before the tap, and it is that of the front chest, so the test relies on
  // the name below finding that same chest.
  const int money = Collection().list_item_ui_chest.front().Get()->count_money;
  TapOn("CollectionChest(Clone)");
  Wait(0.4);
  ASSERT_TRUE(Shown("ClaimMenu")) << "the claim opens over the collection";
  Keep("collection_claim");
  TapOn("ClaimButton");
  Wait(3);
  EXPECT_FLOAT_EQ(game.GetMoney() - before, static_cast<float>(money));
  EXPECT_TRUE(Shown("CollectionPopup"));
  // Time is still stopped because the collection remains open beneath the claim. Closing the upper
  // popup must not set the game running while the lower one is up.
  EXPECT_EQ(world.TimeScale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenusScreensTest, MenusWindows(), MenusWindowName);

}  // namespace
}  // namespace tw::test
