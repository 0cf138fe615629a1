/*
 * Tests small UI pieces on their own: the inventory text, the spinner and the button handlers. The
 * text is built from its arguments alone and needs no world; the others sit on nodes of a world
 * that the tests step forward.
 */
#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "ui/button_functions.hpp"
#include "ui/inventory_ui.hpp"
#include "ui/rotate_custom.hpp"

namespace tw::test {
namespace {

// A next value of 0 leaves the fourth line out; 12.5 adds it.
TEST(InventoryUITest, ThreeLinesAndTheNextDishOnlyWhenOneIsReady) {
  EXPECT_EQ(InventoryUI::Describe(120, 2, 0, 3, 0), "Money: $120\nUnscaled Fish: 2 / 3\nScaled Fish: 0 / 3");
  EXPECT_EQ(InventoryUI::Describe(7.5f, 0, 1, 3, 12.5f),
            "Money: $7.5\nUnscaled Fish: 0 / 3\nScaled Fish: 1 / 3\nValue of Next Fish: 12.5");
}

class WidgetsTest : public WorldFixture {};

TEST_F(WidgetsTest, TheSpinnerTurnsAboutZOnGameTimeOnly) {
  Node* node = world.CreateNode("Spinner");
  auto* spin = node->AddComponent<RotateCustom>();
  spin->z = true;
  spin->speed = 90;
  Run(1);
  // One second at 90 degrees a second makes 90; the slack of 1.5 is the turn of a sixtieth of a
  // second.
  EXPECT_NEAR(node->LocalRotation(), 90, 1.5);
  world.SetTimeScale(0);
  Run(1);
  EXPECT_NEAR(node->LocalRotation(), 90, 1.5) << "still while the game is paused";
}

TEST_F(WidgetsTest, TheButtonHandlersLogAndQuit) {
  auto* buttons = world.CreateNode("Buttons")->AddComponent<ButtonFunctions>();
  buttons->PrintMessage();
  EXPECT_EQ(log.Count(LogLevel::Info, "Button Pressed!"), 1);
  EXPECT_FALSE(world.QuitRequested());
  buttons->QuitGame();
  EXPECT_EQ(log.Count(LogLevel::Info, "Quitting Game..."), 1);
  EXPECT_TRUE(world.QuitRequested());
}

TEST_F(WidgetsTest, TransitionToSceneLoadsTheSceneByName) {
  world.Scenes().Register(3, "Elsewhere", [](World& w) { w.CreateNode("There"); });
  world.CreateNode("Buttons")->AddComponent<ButtonFunctions>()->TransitionToScene("Elsewhere");
  // The scene is built in the frames after the call, so its node is looked up only then.
  Frames(2);
  EXPECT_NE(world.FindByName("There"), nullptr);
}

}  // namespace
}  // namespace tw::test
