/*
 * Checks how the title screen hands the game over to the boat's launcher. Pressing play slides the
 * title away, puts the launcher into Idle, switches the trigger zones on and marks the player as
 * in game. The handover has to happen exactly once, also behind an ad break, and at once when the
 * player is already in game.
 */
#include "ui/main_menu.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "menus_fixture.hpp"

namespace tw::test {
namespace {

/// The boat's launcher as far as the title sees it: which states it was put into.
class FakeLauncher : public HookLauncherPort {
 public:
  // launcher_state_ is inherited, so the base class keeps the current state, while entered records
  // each call, repeats included; that is how a double handover shows.
  void setLauncherState(HookLauncherState newState) override {
    launcher_state_ = newState;
    entered.push_back(newState);
  }
  void exitIdleState() override {}
  bool HasCurrentHook() const override { return false; }
  Vec2 CurrentHookPosition() const override { return {}; }
  void SteerHook(float, Vec2) override {}
  std::vector<HookLauncherState> entered;
};

class MainMenuTest : public MenusFixture {
 protected:
  // Called by each test and not from a constructor, because a test may have to set the state the
  // title reads on its first frame, which runs at the end here.
  void PlaceTitle() {
    Node* boat = world.CreateNode("PlayerBoat");
    boat->SetTag("PlayerBoat");
    launcher = world.CreateNode("Launcher", boat)->AddComponent<FakeLauncher>();
    zone = world.CreateNode("Zone", boat);
    game->obj_trigger = {zone->GetHandle()};
    Node* root = world.CreateNode("MainMenu", canvas);
    Rect(*root);
    title = root->AddComponent<MainMenu>();
    Node* logo = world.CreateNode("Logo", root);
    Node* play = world.CreateNode("Play", root);
    title->rect_logo = Handle<RectTransform>(Rect(*logo));
    title->rect_play_button = Handle<RectTransform>(Rect(*play));
    title->startingPoint = world.CreateNode("Start")->GetHandle();
    Frames(1);
  }

  FakeLauncher* launcher = nullptr;
  Node* zone = nullptr;
  MainMenu* title = nullptr;
};

TEST_F(MainMenuTest, TheTitleWaitsWithTheZonesOffAndPlayHandsOverOnce) {
  PlaceTitle();
  EXPECT_EQ(world.TargetFrameRate(), MainMenu::kFrameRate);
  EXPECT_FALSE(zone->ActiveFlag());
  EXPECT_TRUE(title->GetNode().ActiveFlag());
  title->PlayBtn();
  Run(0.1);
  // Pressed again during the slide: entered must still hold a single Idle at the end.
  title->PlayBtn();
  Run(MainMenu::kSlideSeconds);
  EXPECT_EQ(launcher->entered, std::vector<HookLauncherState>{HookLauncherState::Idle});
  EXPECT_TRUE(stats->inGame);
  EXPECT_TRUE(zone->ActiveFlag());
  EXPECT_FALSE(title->GetNode().ActiveFlag());
  EXPECT_FLOAT_EQ(title->rect_logo.Get()->anchor_offset.y, MainMenu::kLogoY);
  EXPECT_FLOAT_EQ(title->rect_play_button.Get()->anchor_offset.y, MainMenu::kPlayY);
}

TEST_F(MainMenuTest, PlayBehindAnAdWhoseShowDoesNotStartStillHandsOver) {
  PlaceTitle();
  max->fa = 0.01;
  max->show_starts = false;
  title->PlayBtn();
  EXPECT_TRUE(ads->Active_ads_break());
  // The handover must not depend on an ad closing, since here none ever starts.
  RunBreak();
  EXPECT_FALSE(ads->Active_ads_break());
  Run(MainMenu::kSlideSeconds + 0.05);
  EXPECT_EQ(launcher->entered, std::vector<HookLauncherState>{HookLauncherState::Idle});
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(title->GetNode().ActiveFlag());
}

TEST_F(MainMenuTest, AReturnToTheHubSkipsTheTitleOnItsFirstFrame) {
  // Set before PlaceTitle, whose one frame is all the title gets to skip itself and hand over.
  stats->inGame = true;
  PlaceTitle();
  EXPECT_TRUE(zone->ActiveFlag());
  EXPECT_FALSE(title->GetNode().ActiveFlag());
  EXPECT_EQ(launcher->entered, std::vector<HookLauncherState>{HookLauncherState::Idle});
}

}  // namespace
}  // namespace tw::test
