/*
 * Checks that the player's animation state and facing follow the walker: the stick, the launcher
 * state, feeding and the swimming event. SetUp starts the hub, so the tests begin with the player
 * idle. They change one input, run a few frames so the state master can react, and then read its
 * current state's name or the sign of its horizontal scale.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "animation/animation_state.hpp"
#include "animation/player_animation_state_master.hpp"
#include "content/hub_fixture.hpp"

namespace tw::test {
namespace {

class HubPlayerAnimationTest : public HubFixture {
 protected:
  void SetUp() override { StartHub(); }
  PlayerAnimationStateMaster& Master() { return *world.FindComponent<PlayerAnimationStateMaster>(); }
  std::string State() { return Master().GetCurrentState() ? Master().GetCurrentState()->name : ""; }
  bool Turned() { return Master().GetNode().LocalScale().x < 0; }
};

TEST_F(HubPlayerAnimationTest, ThePlayerFacesTheWayItWalksAndStaysTurnedWhileFrozen) {
  EXPECT_EQ(State(), "Idle");
  Stick().Horizontal = -1;
  Frames(3);
  EXPECT_TRUE(Turned());
  EXPECT_EQ(State(), "Walk");
  Stick().Horizontal = 1;
  Frames(3);
  EXPECT_FALSE(Turned());
  Stick().Horizontal = 0;
  Frames(3);
  // With the stick at rest the player keeps the side it last faced, here the right.
  EXPECT_FALSE(Turned());
  EXPECT_EQ(State(), "Idle");

  Stick().Horizontal = -1;
  Frames(3);
  // Firing freezes the player, so letting go of the stick afterwards must change neither the state
  // nor the facing.
  Launcher().setLauncherState(HookLauncherState::Firing);
  Stick().Horizontal = 0;
  Frames(5);
  EXPECT_TRUE(Turned());
  EXPECT_EQ(State(), "Walk");
}

TEST_F(HubPlayerAnimationTest, AFeedingStartedWhileWalkingPlaysFeedingAndADiveSwims) {
  world.CreateNode("Counter")->AddComponent<FakeCounter>();
  Stick().Horizontal = 1;
  Frames(3);
  ASSERT_EQ(State(), "Walk");
  // The stick is still pushed, so Walk's input remains; Feeding has to win over it.
  Walker().BeginFeeding(Species()->Clone(), nullptr);
  Frames(1);
  EXPECT_EQ(State(), "Feeding");
  Walker().Swimming.Raise();
  Frames(1);
  EXPECT_EQ(State(), "Swim");
}

TEST_F(HubPlayerAnimationTest, DisablingAndEnablingLeavesOneListenerOnEachWalkerEvent) {
  EXPECT_EQ(Walker().FeedingCustomer.Count(), 1u);
  EXPECT_EQ(Walker().Swimming.Count(), 1u);
  for (int i = 0; i < 3; ++i) {
    Master().SetEnabled(false);
    // Checked in each round, because a listener left behind here would be joined by another on
    // enabling and the event would be handled twice.
    EXPECT_EQ(Walker().Swimming.Count(), 0u);
    Master().SetEnabled(true);
  }
  EXPECT_EQ(Walker().FeedingCustomer.Count(), 1u);
  EXPECT_EQ(Walker().Swimming.Count(), 1u);
}

TEST_F(HubPlayerAnimationTest, EveryConditionOfThePlayersStackIsRegistered) {
  const auto& names = Master().ConditionNames();
  for (const auto& state : Master().DefaultStateStack) {
    // States without a condition, or with an unnamed one, have nothing to look up and are skipped.
    if (state->playCondition && !state->playCondition->name.empty()) {
      EXPECT_NE(std::find(names.begin(), names.end(), state->playCondition->name), names.end()) << state->name;
    }
  }
  Frames(30);
  EXPECT_FALSE(log.Contains("not found"));
}

}  // namespace
}  // namespace tw::test
