/*
 * Checks that FishingSoundClips finds the launcher on its boat, subscribes to two of its events,
 * and copes with being switched off or outliving it. Listener counts on the launcher's events show
 * the subscriptions, so no sound has to play.
 */
#include "fishing/fishing_sound_clips.hpp"

#include <gtest/gtest.h>

#include "fishing/hook_launcher.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"

namespace tw::test {
namespace {

class FishingSoundClipsTest : public WorldFixture {
 protected:
  FishingSoundClipsTest() {
    // Both nodes hang under one boat, since the launcher is looked up rather than handed over.
    Node* boat = world.CreateNode("PlayerBoat");
    launcher = world.CreateNode("HookLauncher", boat)->AddComponent<HookLauncher>();
    sounds = world.CreateNode("FishingSounds", boat)->AddComponent<FishingSoundClips>();
  }
  HookLauncher* launcher;
  FishingSoundClips* sounds;
};

TEST_F(FishingSoundClipsTest, ItFindsTheBoatsLauncherAndListensToFiringAndIdle) {
  Frames(1);
  ASSERT_EQ(sounds->hookLauncher.Get(), launcher);
  EXPECT_EQ(launcher->enterFiringStateEvent.Count(), 1u);
  EXPECT_EQ(launcher->enterIdleStateEvent.Count(), 1u);
  EXPECT_EQ(launcher->enterRetractStateEvent.Count(), 0u);
}

TEST_F(FishingSoundClipsTest, OnceInactiveItNeverListensAgain) {
  Frames(1);
  sounds->GetNode().SetActive(false);
  // Switching the node back on does not restore the listeners, so both counts stay at 0.
  sounds->GetNode().SetActive(true);
  Frames(1);
  EXPECT_EQ(launcher->enterFiringStateEvent.Count(), 0u);
  EXPECT_EQ(launcher->enterIdleStateEvent.Count(), 0u);
}

TEST_F(FishingSoundClipsTest, TheLauncherGoingFirstLeavesNothingToRemove) {
  Frames(1);
  // The launcher goes a frame earlier, so the sounds are destroyed when their event source no
  // longer exists.
  world.Destroy(&launcher->GetNode());
  Frames(1);
  world.Destroy(&sounds->GetNode());
  Frames(1);
  EXPECT_FALSE(log.Contains("failed"));
}

}  // namespace
}  // namespace tw::test
