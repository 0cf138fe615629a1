/*
 * Drives the fish collection popup through the fixture's helpers and checks the order its opening
 * keeps: the reveal of new fish, the star count-up, then the claimable chests and the close
 * button. Tests register fish with Seen when already revealed and with Catch when new, call Open,
 * and step time with Run. Chest taps lead on to the claim popup, whose payment is checked against
 * the saved money and the stored flags. Restart starts the game again from storage, so what
 * survives it was really saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection_fixture.hpp"

namespace tw::test {
namespace {

class CollectionTest : public CollectionFixture {};

// Swaps only the milestones, so the species and their stars stay those of the small tables.
AuthoredData WithMilestones(std::vector<DataRewardCollection> milestones) {
  AuthoredData tables = SmallTables();
  tables.milestones = std::move(milestones);
  return tables;
}

TEST_F(CollectionTest, AnOpeningRevealsTheNewFishCountsUpAndOnlyThenOffersTheChestsAndTheClose) {
  // Sardine alone gives 1 star and the last milestone stands at 6, so the bar opens at 1/6; the
  // two new fish bring the other 5 and fill it.
  Seen({"Sardine"});
  Catch({"Mackerel", "Salmon"});
  Frames(1);
  EXPECT_TRUE(collection->obj_noti_button.Get()->ActiveFlag()) << "the badge shows while the popup is closed";

  Open();
  // Scale 0 stops game time from here until the close, so the steps below have to advance on
  // unscaled time.
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(CloseShown());
  EXPECT_EQ(Count(), "1");
  EXPECT_FLOAT_EQ(Fill(), 1.0f / 6);
  ASSERT_EQ(collection->list_item_ui_chest.size(), 3u);
  ASSERT_EQ(collection->list_item_fish_collection.size(), 3u);
  EXPECT_TRUE(Cell(0).obj_active.Get()->ActiveFlag());
  EXPECT_TRUE(Cell(1).obj_hide.Get()->ActiveFlag()) << "a new fish waits hidden for its reveal";

  // The extra 0.05 s carries the run just past the end of the animation instead of exactly onto
  // it, where one frame could decide the result.
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_EQ(Cell(1).anim.Get()->CurrentState(), "Collection") << "the reveal plays although the game is paused";
  EXPECT_EQ(Cell(2).anim.Get()->CurrentState(), "Collection");
  EXPECT_EQ(Cell(0).anim.Get()->CurrentState(), "Active");
  // The game state drops its notice already here, with the reveal begun; it does not wait for the
  // count-up.
  EXPECT_FALSE(DataGameManager::Instance()->CheckNotiCollectFish());
  Run(1);
  EXPECT_TRUE(Cell(1).obj_active.Get()->ActiveFlag());
  EXPECT_FALSE(collection->obj_noti_button.Get()->ActiveFlag());

  // One second of the reveal wait has already run, so it is taken off here. The run lands halfway
  // through the count-up, where the number is neither the old 1 nor the final 6.
  Run(CollectionMenu::kRevealWaitSeconds - 1 + CollectionMenu::kCountUpSeconds / 2);
  EXPECT_FALSE(Chest(0).can_open) << "the chests wait for the count-up";
  EXPECT_FALSE(CloseShown());
  EXPECT_NE(Count(), "1");
  EXPECT_NE(Count(), "6");
  Run(CollectionMenu::kCountUpSeconds / 2 + 0.05);
  EXPECT_EQ(Count(), "6");
  EXPECT_FLOAT_EQ(Fill(), 1);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Chest(i).can_open) << i;
  EXPECT_EQ(Chest(0).anim.Get()->CurrentState(), "CanOpen");
  EXPECT_TRUE(CloseShown());
  EXPECT_EQ(Scale(), 0.0f);

  collection->CloseButton();
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(game->is_pause);
  EXPECT_EQ(Faults(), 0);
}

TEST_F(CollectionTest, AMilestonePassedInTheCountUpTurnsClaimableAtItsEndAndTheGridScrollsToTheNewFish) {
  AuthoredData tables = SmallTables();
  // A, B and C give 3 + 3 + 2 = 8 stars, exactly the first milestone. H adds 3 to make 11, past
  // the second at 10 but short of the third at 20.
  tables.fish = {Species("A", 3), Species("B", 3), Species("C", 2), Species("D", 1), Species("E", 1),
                 Species("F", 1), Species("G", 1), Species("H", 3), Species("I", 1)};
  tables.milestones = {{8, 10}, {10, 20}, {20, 30}};
  Restart(tables);
  Seen({"A", "B", "C"});
  Catch({"H"});
  Open();
  EXPECT_TRUE(Chest(0).can_open) << "8 stars were there at the opening";
  EXPECT_FALSE(Chest(1).can_open);
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_FLOAT_EQ(Scroll(), 566) << "the row before the new fish's own";
  Run(CollectionMenu::kRevealWaitSeconds + CollectionMenu::kCountUpSeconds / 2);
  EXPECT_FALSE(Chest(1).can_open);
  Run(CollectionMenu::kCountUpSeconds / 2 + 0.05);
  EXPECT_EQ(Count(), "11");
  EXPECT_TRUE(Chest(1).can_open);
  EXPECT_FALSE(Chest(2).can_open);
  EXPECT_FLOAT_EQ(Fill(), 11.0f / 20);
  // The bar ends at 600 and is measured against the last milestone, so the chest of 10 stars
  // stands at 10 / 20 * 600 = 300.
  EXPECT_EQ(collection->rect_end_bar.Get()->anchor_offset.x, 600);
  EXPECT_FLOAT_EQ(Chest(1).GetNode().GetComponent<RectTransform>()->anchor_offset.x, 300);
}

TEST_F(CollectionTest, TheRevealScrollsToTheRowBeforeTheLastNewFish) {
  // Offsets go in steps of 283: entries 0, 2 and 3 stay at the top, 4 takes one step, 7 two and 11
  // three.
  const std::pair<int, float> rows[] = {{0, 0}, {2, 0}, {3, 0}, {4, 283}, {7, 566}, {11, 849}};
  for (const auto& [index, scroll] : rows) EXPECT_FLOAT_EQ(CollectionMenu::RowOffset(index), scroll) << index;
}

TEST_F(CollectionTest, AChestPaysThroughTheClaimAndIsMarkedInTheSameWriteAsTheMoney) {
  Seen({"Mackerel"});
  Open();
  Run(kSequence);
  ASSERT_TRUE(Chest(0).can_open);
  Chest(1).ClickMe();
  EXPECT_FALSE(ClaimShown()) << "a chest still ahead does nothing";

  Chest(0).ClickMe();
  ASSERT_TRUE(ClaimShown());
  EXPECT_EQ(claim->txt_money.Get()->text, "50");
  EXPECT_TRUE(Chest(0).obj_check.Get()->ActiveFlag());
  EXPECT_FALSE(Chest(0).obj_noti.Get()->ActiveFlag());
  // The tap changes the chest's look at once, but the flag waits for the payment, so a run that
  // ends in between does not cost the player the reward.
  EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false})) << "nothing is marked before the money is paid";
  Run(0.3);
  // Clears the log so that the commits counted below come only from the payment.
  prefs->ResetWrites();
  claim->ClaimBtn();
  RunClaim();
  EXPECT_FLOAT_EQ(SavedMoney(), 170);
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));
  int money_commits = 0;
  // Each commit lists the keys written together. The one with DataGame must hold exactly one key
  // more: with two separate commits, a run could end between the money and the flag.
  for (const auto& commit : prefs->Commits())
    if (std::find(commit.begin(), commit.end(), "DataGame") != commit.end()) {
      ++money_commits;
      EXPECT_EQ(commit.size(), 2u) << "the money and the flag land together";
    }
  EXPECT_EQ(money_commits, 1);
  EXPECT_NE(Stored("DataGame").find(R"("List_star_collected":[true,false,false])"), std::string::npos);
  EXPECT_TRUE(Shown()) << "the collection stays open under the closed claim";
  EXPECT_EQ(Scale(), 0.0f);

  Chest(0).ClickMe();
  EXPECT_FALSE(ClaimShown()) << "a claimed chest does nothing";
  EXPECT_FLOAT_EQ(SavedMoney(), 170);
}

TEST_F(CollectionTest, AChestTappedInARunThatEndsBeforeThePaymentIsClaimableAgain) {
  Seen({"Mackerel"});
  Open();
  Run(kSequence);
  Chest(0).ClickMe();
  ASSERT_TRUE(ClaimShown());
  Run(0.3);

  // The check mark set by the tap is gone after the restart, the money is still 120, and claiming
  // again pays the 50 once to reach 170.
  Restart();
  EXPECT_FLOAT_EQ(SavedMoney(), 120);
  Open();
  Run(kSequence);
  EXPECT_TRUE(Chest(0).can_open);
  EXPECT_FALSE(Chest(0).obj_check.Get()->ActiveFlag());
  Chest(0).ClickMe();
  Run(0.3);
  claim->ClaimBtn();
  RunClaim();
  EXPECT_FLOAT_EQ(SavedMoney(), 170);
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));
}

TEST_F(CollectionTest, AWaitingClaimKeepsWhatItPaysFor) {
  int paid_for = 0;
  ui->EnableClaimMenu(50, ClaimBy::chest);
  // Only this second claim has a callback. The first pays 50 to turn 120 into 170, the second 40
  // to reach 210, so a callback run with the wrong claim would see 170.
  ui->EnableClaimMenu(40, ClaimBy::collection, [&] {
    ++paid_for;
    EXPECT_FLOAT_EQ(SavedMoney(), 210) << "the money is added first";
  });
  Run(0.3);
  claim->ClaimBtn();
  RunClaim();
  EXPECT_EQ(paid_for, 0);
  ASSERT_TRUE(ClaimShown());
  Run(0.3);
  claim->ClaimBtn();
  RunClaim();
  EXPECT_EQ(paid_for, 1);
  EXPECT_FLOAT_EQ(SavedMoney(), 210);
}

TEST_F(CollectionTest, ReopenedInsideItsCloseTheCollectionStaysUpAndPaused) {
  Open();
  Run(kSequence);
  collection->CloseButton();
  // Reopens 0.1 s into the close. The wait that follows gives a leftover close the time to hide
  // the popup or lift the pause, which it must not do.
  Run(0.1);
  Open();
  Run(0.5);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(game->is_pause);
  Run(kSequence);
  EXPECT_TRUE(CloseShown());
}

TEST_F(CollectionTest, MilestonesAddedSinceTheFlagsWereStoredAreClaimableOnce) {
  // Written before Restart, which reads it back: three stored flags then meet five milestones, and
  // the list grows to five with the added ones unclaimed.
  PrefsOf(world.Services())
      .SetString("DataGame", R"({"Money":120,"First_open":false,"List_star_collected":[true,false,false]})");
  Restart(WithMilestones({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}));
  EXPECT_EQ(Flags().size(), 5u);
  Seen({"Sardine", "Mackerel", "Salmon"});
  Open();
  Run(kSequence);
  EXPECT_TRUE(Chest(0).obj_check.Get()->ActiveFlag());
  EXPECT_FALSE(Chest(0).can_open);
  // The three species give 6 stars, enough for all five milestones, so only the first chest,
  // stored as claimed, stays shut.
  for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(Chest(i).can_open) << i;

  // Claimed ahead of chests 1 and 2, chest 3 pays 40 on top of 120. Its flag is the fourth one, so
  // flags follow the chest's index and not the order of claims.
  Chest(3).ClickMe();
  Run(0.3);
  claim->ClaimBtn();
  RunClaim();
  EXPECT_FLOAT_EQ(SavedMoney(), 160);
  EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false, true, false}));
  Chest(3).ClickMe();
  EXPECT_FALSE(ClaimShown());

  collection->CloseButton();
  Run(popup_animation::kSeconds + 0.05);
  Open();
  Run(kSequence);
  EXPECT_TRUE(Chest(3).obj_check.Get()->ActiveFlag());
  EXPECT_FALSE(Chest(3).can_open);
  EXPECT_TRUE(Chest(4).can_open);
}

TEST_F(CollectionTest, DataTheScreenCannotShowIsWorkedAroundAndReportedOncePerOpening) {
  AuthoredData seven = SmallTables();
  seven.fish.push_back(Species("Kraken", 7));
  struct Case {
    const char* what;
    AuthoredData tables;
    size_t chests;
    bool fault;
  };
  const Case cases[] = {
      {"shipped-like tables", SmallTables(), 3, false},
      {"no milestones", WithMilestones({}), 0, true},
      {"a last milestone of 0 stars", WithMilestones({{0, 10}}), 1, true},
      {"a species of 7 stars with 5 frames", seven, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(c.tables);
    Seen({"Sardine", "Mackerel"});
    const int before = Faults();
    Open();
    Run(kSequence);
    EXPECT_TRUE(CloseShown()) << "the opening still ends";
    EXPECT_EQ(collection->list_item_ui_chest.size(), c.chests);
    EXPECT_EQ(Faults() - before, c.fault ? 1 : 0);
    // With no chests the left side is already true, so back() is not called on an empty vector. A
    // last milestone of 0 stars cannot serve as a divisor, and the bar stays empty.
    if (c.chests == 0 || c.tables.milestones.back().Count_star() <= 0) {
      EXPECT_EQ(Fill(), 0);
    }
    if (c.chests == 1) {
      EXPECT_EQ(Chest(0).GetNode().GetComponent<RectTransform>()->anchor_offset.x, 0);
    }
    // Only the Kraken case has a fourth species. Its 7 stars exceed the five frames, so the cell
    // takes the last one, index 4, and lights all its stars.
    if (c.tables.fish.size() == 4) {
      ItemFishCollection& kraken = Cell(3);
      EXPECT_EQ(kraken.imagr_frame.Get()->sprite, kraken.sprite_frames[4]);
      for (const Handle<Node>& star : kraken.obj_stars) EXPECT_TRUE(star.Get()->ActiveFlag());
    }
    collection->CloseButton();
    Run(popup_animation::kSeconds + 0.05);
    Open();
    Run(kSequence);
    EXPECT_EQ(Faults() - before, c.fault ? 2 : 0) << "once per opening";
    collection->CloseButton();
    Run(popup_animation::kSeconds + 0.05);
  }
}

TEST_F(CollectionTest, WithoutTheGameStateThePopupStillClosesAndTheGameRunsOn) {
  // The sequence has to reach its end even with no state to read, or the close button would stay
  // hidden and the game paused.
  world.Destroy(&DataGameManager::Instance()->GetNode());
  Frames(1);
  Open();
  Run(kSequence);
  EXPECT_TRUE(CloseShown());
  collection->CloseButton();
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(CollectionTest, FirstCatchesShowTheirNoticesOneAfterTheOtherOnRealTime) {
  game->CallPauseGame();
  // The second Sardine is no first catch, so two notices are due: Sardine is still up after 1 s,
  // Mackerel after 2.5 s, and none after 5 s.
  Catch({"Sardine", "Mackerel", "Sardine"});
  ASSERT_TRUE(Notice().Is_open());
  EXPECT_TRUE(Notice().GetNode().ActiveFlag());
  EXPECT_EQ(collection->image_fish_collection.Get()->sprite->path, "fish/Sardine_swim.svg");
  Run(1);
  EXPECT_TRUE(Notice().Is_open());
  EXPECT_EQ(collection->image_fish_collection.Get()->sprite->path, "fish/Sardine_swim.svg");
  Run(1.5);
  ASSERT_TRUE(Notice().Is_open()) << "the second notice follows the first's end";
  EXPECT_EQ(collection->image_fish_collection.Get()->sprite->path, "fish/Mackerel_swim.svg");
  Run(2.5);
  EXPECT_FALSE(Notice().Is_open()) << "a species caught again brings no notice";
  EXPECT_FALSE(Notice().GetNode().ActiveFlag());
}

TEST_F(CollectionTest, TheHudButtonOpensTheCollectionOnceWhenTheAdIsReadyButDoesNotStart) {
  auto* hud = world.CreateNode("Hud", canvas)->AddComponent<InGameButton>();
  Seen({"Sardine"});
  Catch({"Mackerel"});
  max->fa = 0.01;
  // No ad appears, so no closing ad can open the popup; the end of the break has to do it.
  max->show_starts = false;
  prefs->ResetWrites();
  hud->OnCollectionButton();
  RunBreak();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Scale(), 0.0f) << "the collection holds the pause the break gave back";
  Run(kSequence);
  // The reveal writes DataGame once, so a second write would mean a second opening.
  EXPECT_EQ(prefs->Writes("DataGame"), 1) << "one reveal";
  EXPECT_TRUE(max->shown.empty());
  std::vector<std::string> buttons;
  for (const auto& event : analytics->Events())
    if (event.name == "Button_11") buttons.push_back(event.name);
  EXPECT_EQ(buttons.size(), 1u);

  collection->CloseButton();
  RunBreak();
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(game->is_pause);
}

}  // namespace
}  // namespace tw::test
