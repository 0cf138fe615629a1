/*
 * Drives the claim popup through the switcher and checks money, pause state and time scale along
 * the way. EnableClaimMenu opens the popup and stops the game; a button then chooses a plain or
 * doubled payment, an ad may be shown and closed, and the burst ends with the money saved and the
 * earlier pause state restored. A claim requested while another is open waits in a queue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus_fixture.hpp"

namespace tw::test {
namespace {

class ClaimMenuTest : public MenusFixture {};

TEST_F(ClaimMenuTest, EveryWayOfPayingPaysOnceAndLeavesTheGameAsItFoundIt) {
  enum class Press { claim, twice_then_double, double_then_claim };
  struct Case {
    const char* what;
    double fa;         // interstitial price, -1: none ready
    bool show_starts;  // whether the network's show call starts an ad
    double rw;         // rewarded price, -1: none ready
    Press press;
    float paid;
    std::vector<std::string> shown;  // what the network put on screen
  };
  // The amount is 75 throughout, and only an earned rewarded ad doubles it to 150. A ready
  // interstitial whose show does not start leaves the shown list empty, and the claim still pays
  // 75.
  const Case cases[] = {
      {"claim with no interstitial: the burst starts at once", -1, true, -1, Press::claim, 75, {}},
      {"claim behind a shown interstitial", 0.01, true, -1, Press::claim, 75, {"inter"}},
      {"claim with a ready interstitial whose show does not start", 0.01, false, -1, Press::claim, 75, {}},
      {"claim pressed twice, then double: one payment", -1, true, 0.02, Press::twice_then_double, 75, {}},
      {"double with a rewarded ad earned", -1, true, 0.02, Press::double_then_claim, 150, {"rewarded"}},
      {"double with no rewarded ad: the popup waits, claim still pays", -1, true, -1, Press::double_then_claim, 75, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One world serves all the rows, so the ad settings are replaced and the shown list emptied
    // each time. Money accumulates across rows, hence the comparison with the balance taken
    // before.
    max->fa = c.fa;
    max->rw = c.rw;
    max->show_starts = c.show_starts;
    max->shown.clear();
    const float before = SavedMoney();
    ui->EnableClaimMenu(75, ClaimBy::chest);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(game->is_pause);
    Run(0.3);
    EXPECT_EQ(claim->txt_money.Get()->text, "75");

    switch (c.press) {
      case Press::claim: claim->ClaimBtn(); break;
      // A rewarded ad is ready in this row, so a double press that got through after the claim
      // would put "rewarded" on the shown list.
      case Press::twice_then_double:
        claim->ClaimBtn();
        claim->ClaimBtn();
        claim->ClaimAdsBtn();
        break;
      case Press::double_then_claim:
        claim->ClaimAdsBtn();
        // Two rows share this press. When the ad is on screen, the test sets the reward flag
        // itself before closing it; when none was ready, the popup must still accept a plain
        // claim.
        if (!max->shown.empty()) {
          hub->isGetReward = true;
          max->Close(false);
          Frames(2);
        } else {
          Run(1);
          EXPECT_TRUE(claim->can_claim) << "still waiting";
          claim->ClaimBtn();
        }
        break;
    }
    // Only rows with a ready interstitial go through the break. If the show did not start there is
    // nothing to close.
    if (c.fa != -1) {
      RunBreak();
      if (!max->shown.empty()) max->Close();
    }
    Frames(1);
    EXPECT_EQ(Scale(), 0.0f) << "the popup keeps the game paused through the burst";
    EXPECT_EQ(claim->txt_money.Get()->text, "75") << "the popup's own amount is not doubled";
    RunClaim();
    EXPECT_EQ(max->shown, c.shown);
    EXPECT_FLOAT_EQ(SavedMoney() - before, c.paid);
    EXPECT_FALSE(ClaimShown());
    EXPECT_FALSE(ui->ClaimBusy());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(game->is_pause);
    Run(3);
    EXPECT_FLOAT_EQ(SavedMoney() - before, c.paid) << "nothing is paid twice later";
  }
}

TEST_F(ClaimMenuTest, TwoClaimsInOneStepArePaidOneAfterTheOther) {
  ui->EnableClaimMenu(50, ClaimBy::chest);
  ui->EnableClaimMenu(80, ClaimBy::customer);
  // The first claim is already on screen, so only the second is waiting.
  EXPECT_EQ(ui->QueuedClaims(), 1u);
  Run(0.3);
  EXPECT_EQ(claim->txt_money.Get()->text, "50");
  claim->ClaimBtn();
  RunClaim();
  // The saved money starts at 120: 120 + 50 = 170 here, and 170 + 80 = 250 after the second claim.
  EXPECT_FLOAT_EQ(SavedMoney(), 170);
  ASSERT_TRUE(ClaimShown()) << "the second claim opens once the first has closed";
  EXPECT_EQ(claim->txt_money.Get()->text, "80");
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(game->is_pause);
  claim->ClaimBtn();
  RunClaim();
  EXPECT_FLOAT_EQ(SavedMoney(), 250);
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(game->is_pause);
}

TEST_F(ClaimMenuTest, AClaimOverAPausedGameLeavesItPaused) {
  // Paused before the popup opens, so closing it must restore that state and not simply resume the
  // game.
  game->CallPauseGame();
  ui->EnableClaimMenu(40, ClaimBy::collection);
  Run(0.3);
  claim->ClaimBtn();
  RunClaim();
  EXPECT_FLOAT_EQ(SavedMoney(), 160);
  EXPECT_FALSE(ClaimShown());
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(game->is_pause);
}

TEST_F(ClaimMenuTest, WithoutItsPopupTheSwitcherPaysAtOnce) {
  ui->claim_menu.Reset();
  ui->EnableClaimMenu(30, ClaimBy::chest);
  // No time runs between the call and this check, so the payment, 120 + 30, is made within the
  // call.
  EXPECT_FLOAT_EQ(SavedMoney(), 150);
  EXPECT_EQ(Scale(), 1.0f);
}

}  // namespace
}  // namespace tw::test
