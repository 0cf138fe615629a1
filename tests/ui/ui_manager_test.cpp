/*
 * Checks how popups open and close over a running, a paused or a disconnected game. Settings, map
 * and claim go through one table of open, close and root functions, so the same steps run on each,
 * and tests go by the name where the rules differ. Opening stops the clock and hides the main
 * panel; closing undoes both, except that a claim leaves a pause it found in place. The watchdog
 * tests add a network switch and an overlay that has to wait for popups and ads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fixtures/switched_network.hpp"
#include "menus_fixture.hpp"

namespace tw::test {
namespace {

class SwitcherTest : public MenusFixture {
 protected:
  // Popups() is static and has no fixture to act on, so each function takes the running test as
  // its argument.
  struct Popup {
    const char* name;
    std::function<void(SwitcherTest&)> open;
    std::function<void(SwitcherTest&)> close;  // the whole close, paid where it is a claim
    std::function<Node*(SwitcherTest&)> root;
  };

  static std::vector<Popup> Popups() {
    return {
        {"settings", [](SwitcherTest& t) { t.ui->EnableSetting(); }, [](SwitcherTest& t) { t.ui->DisableSetting(); },
         [](SwitcherTest& t) { return t.setting->obj_main.Get(); }},
        {"map", [](SwitcherTest& t) { t.ui->EnableMapMenu(); }, [](SwitcherTest& t) { t.ui->DisableMapMenu(); },
         [](SwitcherTest& t) { return t.map->obj_main.Get(); }},
        {"claim", [](SwitcherTest& t) { t.ui->EnableClaimMenu(20, ClaimBy::chest); },
         [](SwitcherTest& t) {
           // A claim has no plain close: the button starts the coin burst, and the popup leaves
           // once the burst has run its time.
           t.claim->ClaimBtn();
           t.Run(UIPoolMoneyManager::kSeconds);
         },
         [](SwitcherTest& t) { return t.claim->obj_main.Get(); }},
    };
  }

  // Runs just past one popup animation, so that fades have reached their end values before a
  // check.
  void Settle() { Run(popup_animation::kSeconds + 0.05); }
};

TEST_F(SwitcherTest, EveryPopupPausesTheGameAndHidesThePanelWhileItIsUp) {
  for (const Popup& p : Popups()) {
    SCOPED_TRACE(p.name);
    p.open(*this);
    Settle();
    EXPECT_TRUE(p.root(*this)->ActiveFlag());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(game->is_pause);
    EXPECT_TRUE(MainPanelHidden());
    EXPECT_EQ(MapPanelHidden(), std::string(p.name) != "map") << "only the map shows its own panel";
    p.close(*this);
    Settle();
    EXPECT_FALSE(p.root(*this)->ActiveFlag());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(game->is_pause);
    EXPECT_FALSE(MainPanelHidden());
    // Reads as "if this is the map, its panel is hidden"; the other popups pass whatever the panel
    // does.
    EXPECT_TRUE(MapPanelHidden() || std::string(p.name) != "map") << "closing the map hides its panel";
  }
}

TEST_F(SwitcherTest, OverAPausedGameOnlyTheClaimKeepsThePause) {
  for (const Popup& p : Popups()) {
    SCOPED_TRACE(p.name);
    // The pause is there before the popup opens. Settings and map resume the game on closing all
    // the same, while the claim gives back the state it found.
    game->CallPauseGame();
    p.open(*this);
    Settle();
    p.close(*this);
    Settle();
    const bool claim = std::string(p.name) == "claim";
    EXPECT_EQ(Scale(), claim ? 0.0f : 1.0f);
    EXPECT_EQ(game->is_pause, claim);
    EXPECT_EQ(MainPanelHidden(), claim);
    ui->DisableSetting();  // whatever paused the game resumes it
    Settle();
  }
}

TEST_F(SwitcherTest, AClaimOverAnotherPopupLeavesItPausedUntilThatOneCloses) {
  for (const Popup& p : Popups()) {
    if (std::string(p.name) == "claim") continue;
    SCOPED_TRACE(p.name);
    p.open(*this);
    Settle();
    ui->EnableClaimMenu(30, ClaimBy::collection);
    Settle();
    claim->ClaimBtn();
    Run(UIPoolMoneyManager::kSeconds);
    Settle();
    EXPECT_FALSE(claim->obj_main.Get()->ActiveFlag());
    EXPECT_TRUE(p.root(*this)->ActiveFlag());
    // The claim opened over a game already paused by the popup below it, so paying it out must not
    // restart the clock; that is left to p.close.
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(game->is_pause);
    EXPECT_TRUE(MainPanelHidden());
    p.close(*this);
    Settle();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(game->is_pause);
    EXPECT_FALSE(MainPanelHidden());
  }
}

TEST_F(SwitcherTest, APopupReopenedInsideItsCloseStaysUp) {
  for (const Popup& p : Popups()) {
    if (std::string(p.name) == "claim") continue;  // a claim closes only by paying
    SCOPED_TRACE(p.name);
    p.open(*this);
    Settle();
    p.close(*this);
    // 0.1 s falls inside the closing animation. A close still at work after the second open would
    // switch the root off or pull its alpha away from 1.
    Run(0.1);
    p.open(*this);
    Run(0.5);
    Node* root = p.root(*this);
    EXPECT_TRUE(root->ActiveFlag());
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(root->Children().front()->GetComponent<RectTransform>()->Scale().x, 1.0f);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(game->is_pause);
    p.close(*this);
    Settle();
  }
}

TEST_F(SwitcherTest, ThePopupAnimationRunsOnRealTimeAndEndsWithItsFinalValues) {
  ui->EnableSetting();
  Node* root = setting->obj_main.Get();
  // Opening sets the start values at once, alpha 0 and scale 1.5, and animates both to 1. The
  // popup has stopped game time, so only real time can move them.
  EXPECT_FLOAT_EQ(setting->cv_main.Get()->Alpha(), 0);
  EXPECT_FLOAT_EQ(setting->rect_main.Get()->Scale().x, 1.5f);
  for (int i = 0; i < 15; ++i) {
    Frames(1);
    EXPECT_LE(setting->cv_main.Get()->Alpha(), 1.0f) << "the overshoot of the fade is clamped";
  }
  Settle();
  EXPECT_FLOAT_EQ(setting->cv_main.Get()->Alpha(), 1);
  EXPECT_FLOAT_EQ(setting->rect_main.Get()->Scale().x, 1);
  ui->DisableSetting();
  // The two runs bracket the end of the close: the root is still active 0.02 s before it and
  // inactive 0.02 s after it.
  Run(popup_animation::kSeconds - 0.02);
  EXPECT_TRUE(root->ActiveFlag());
  Run(0.04);
  EXPECT_FALSE(root->ActiveFlag());
  EXPECT_FLOAT_EQ(setting->cv_main.Get()->Alpha(), 0);
  EXPECT_FLOAT_EQ(setting->rect_main.Get()->Scale().x, 1.5f);
}

class WatchdogTest : public SwitcherTest {
 protected:
  WatchdogTest() {
    // The base fixture and the member initializers below are done before this body runs, so the
    // world, the canvas and the network already exist.
    world.Services().Provide<Reachability>(network);
    overlay = world.CreateNode("NoInternet", canvas);
    overlay->SetActive(false);
    ui->obj_ui_no_internet = overlay->GetHandle();
  }

  std::shared_ptr<SwitchedNetwork> network = std::make_shared<SwitchedNetwork>();
  Node* overlay = nullptr;
};

TEST_F(WatchdogTest, TheOverlayWaitsForAnOpenPopupAndLeavesWithTheConnection) {
  ui->EnableSetting();
  // The connection drops while the popup is up, so the overlay is held back until the close is
  // asked for. It then keeps the game paused itself and resumes it when the connection returns.
  network->online = false;
  Run(0.5);
  EXPECT_FALSE(overlay->ActiveFlag()) << "the popup owns the screen";
  ui->DisableSetting();
  Frames(2);
  EXPECT_TRUE(overlay->ActiveFlag());
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(game->is_pause);
  network->online = true;
  Frames(1);
  EXPECT_FALSE(overlay->ActiveFlag());
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(game->is_pause);
}

TEST_F(WatchdogTest, AnAdBreakRunsToItsEndBeforeTheOverlayComes) {
  max->fa = 0.01;
  int done = 0;
  ads->ShowForceAds(AddButton::main_map_open, [&done] { ++done; });
  // The connection is cut after the break is asked for, so the overlay is due during the whole ad.
  // The callback must have run exactly once when the ad closes.
  network->online = false;
  RunBreak();
  EXPECT_FALSE(overlay->ActiveFlag());
  max->Close();
  EXPECT_EQ(done, 1);
  Frames(2);
  EXPECT_TRUE(overlay->ActiveFlag());
  EXPECT_EQ(Scale(), 0.0f);
}

}  // namespace
}  // namespace tw::test
