/*
 * Covers a fish from being hit to being caught, and how its sprite shows hits, visibility and
 * heading. Damage is applied straight to the fish, then frames are run so that it can react, and
 * the results are read from the inventory, the stored keys, the logged events or the sprite. Every
 * test starts from a running hub with an emptied sea, so the fish it places are the ones that
 * count.
 */
#include "fishing/fish_health.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fishing/hub_store.hpp"
#include "fixtures/dying_prefs.hpp"
#include "platform/physics/colliders.hpp"
#include "sea_fixture.hpp"

namespace tw::test {
namespace {

class FishHealthTest : public SeaFixture {
 protected:
  void SetUp() override {
    StartHub();
    EmptySea();
  }
  float Alpha(FishHealth& fish) { return fish.spriteRenderer->color.a; }
  // Launches a hook through the panel's button, as a player would, then moves it to the wanted
  // place. A failed ASSERT here leaves only this helper, not the test that called it.
  void LaunchTo(Vec2 at) {
    StandAt(ZoneX(InterationsHandler::kFishingTrigger));
    Panel().InteractionButton();
    ASSERT_NE(Hooks().CurrentHook(), nullptr);
    Hooks().CurrentHook()->SetPosition(at);
  }
};

TEST_F(FishHealthTest, AFishHitTwiceInOneStepIsCaughtOnce) {
  FishHealth& fish = PlaceFish({2, -20});
  Frames(1);
  // The node is gone after the catch, which would leave the fish reference dangling, so a handle
  // is kept to ask about it.
  const Handle<Node> node = fish.GetNode().GetHandle();
  // Both hits land before a frame runs, so health is already below zero when the fish first
  // reacts. It must still give one fish, one count and one event.
  fish.currentHealth -= fish.MaxHealth;
  fish.currentHealth -= 3;
  Frames(2);
  EXPECT_FALSE(node.Get());
  ASSERT_EQ(Inventory().GetUnscaledFishList().size(), 1u);
  EXPECT_EQ(Inventory().GetUnscaledFishList()[0]->displayName, "Sardine");
  EXPECT_EQ(hub_store::GetInt(world.Services(), FishHealth::kCountKey, 0), 1);
  EXPECT_EQ(CountEvents("Fishing_11"), 1);
  EXPECT_TRUE(store->GetString("DataInventory", "").find("Sardine") != std::string::npos);
  // A second catch raises the count to 2, which shows that the count is not simply stuck at 1.
  FishHealth& second = PlaceFish({2, -20});
  Frames(1);
  second.dealDamage(second.MaxHealth);
  Frames(1);
  EXPECT_EQ(hub_store::GetInt(world.Services(), FishHealth::kCountKey, 0), 2);
}

TEST_F(FishHealthTest, AFullBagStillCountsAndCollectsTheCatch) {
  // Eight catches fill the bag, so the anchovy cannot be added; the count and the collection must
  // record it all the same.
  AddCaught(8);
  ASSERT_TRUE(Inventory().isUnscaledFishFull());
  const std::size_t full = Inventory().GetUnscaledFishList().size();
  FishHealth& fish = PlaceFish({2, -20}, "fish_anchovy");
  Frames(1);
  fish.dealDamage(10);
  Frames(1);
  EXPECT_EQ(Inventory().GetUnscaledFishList().size(), full);
  EXPECT_EQ(hub_store::GetInt(world.Services(), FishHealth::kCountKey, 0), 1);
  EXPECT_NE(store->GetString("DataGame", "").find("Anchovy"), std::string::npos);
}

// A first catch of a species writes the bag, the collection and the catch count: a kill at any of those writes
// leaves the next start with the whole catch or none of it.
TEST_F(FishHealthTest, AKillDuringACatchKeepsTheWholeCatchOrNone) {
  // Each round uses another species, because only a first catch also writes the collection.
  const std::vector<std::string> species = {"fish_anchovy", "fish_mackerel", "fish_herring", "fish_tuna",
                                            "fish_salmon"};
  std::set<std::set<std::string>> landed;
  for (int kill = 0; kill < static_cast<int>(species.size()); ++kill) {
    // The call itself takes a fish out, so the empty loop drains the bag before each round.
    while (Inventory().getNextUnScaledFish()) {
    }
    FishHealth& fish = PlaceFish({2, -20}, species[static_cast<size_t>(kill)]);
    Frames(1);
    // The last catch runs to its end.
    auto dying = std::make_shared<DyingPrefs>();
    world.Services().Provide<PrefsStore>(dying);
    // The first four rounds die at writes 0 to 3; the fifth gets 1000, far beyond the writes of
    // one catch.
    dying->DieAtWrite(kill + 1 < static_cast<int>(species.size()) ? kill : 1000);
    fish.dealDamage(fish.MaxHealth);
    Frames(1);
    auto disk = dying->Restarted();
    std::set<std::string> keys;
    for (const char* key : {"DataInventory", "DataGame", "count_fish_caught"})
      if (disk->HasKey(key)) keys.insert(key);
    landed.insert(keys);
  }
  // Comparing the whole set rejects a partial catch, and also requires that both outcomes really
  // occurred.
  EXPECT_EQ(landed, (std::set<std::set<std::string>>{{}, {"DataGame", "DataInventory", "count_fish_caught"}}));
}

TEST_F(FishHealthTest, EveryHitFlashesAndOnlyAHitThatLeavesHealthShakes) {
  FishHealth& fish = PlaceFish({2, -20}, "fish_mackerel");
  Frames(1);
  // The mackerel outlives a hit of 1, so the fish can still be inspected. It turns red first and
  // has its green back after the 0.15 seconds.
  fish.dealDamage(1);
  Frames(1);
  EXPECT_EQ(fish.spriteRenderer->color.r, 1);
  EXPECT_EQ(fish.spriteRenderer->color.g, 0);
  Frames(1);
  EXPECT_TRUE(fish.active_canvas);
  EXPECT_GT(fish.fish_movement->DirectionSpeed(), 2.5f);
  Run(0.15);
  EXPECT_EQ(fish.spriteRenderer->color.r, 1);
  EXPECT_EQ(fish.spriteRenderer->color.g, 1);
}

TEST_F(FishHealthTest, AFishShowsOnlyWhileTheHookSeesIt) {
  FishHealth& fish = PlaceFish({-2, -20});
  Frames(1);
  EXPECT_EQ(Alpha(fish), 1);
  // Idle: every fish fades out.
  Run(0.6);
  EXPECT_FLOAT_EQ(Alpha(fish), 0);
  LaunchTo({2, -20});
  Run(0.6);
  EXPECT_FLOAT_EQ(Alpha(fish), 1);
  // The wall spans x -0.25 to 0.25 and y -22 to -18, so it cuts the straight line between the fish
  // at -2 and the hook at 2.
  Node* wall = world.CreateNode("Wall");
  wall->SetLayer(sea_layers::kObstacle);
  wall->SetPosition({0, -20});
  wall->AddComponent<BoxCollider2D>()->SetSize({0.5f, 4});
  Run(0.6);
  EXPECT_FLOAT_EQ(Alpha(fish), 0);
  world.Destroy(wall);
  Frames(2);
  // Two frames after the wall goes the fish is still less than half visible, so it fades in rather
  // than jumping to full.
  EXPECT_LT(Alpha(fish), 0.5f);
  Run(0.6);
  EXPECT_FLOAT_EQ(Alpha(fish), 1);
}

TEST_F(FishHealthTest, AFishSwimmingLeftIsMirrored) {
  FishHealth& fish = PlaceFish({0, -20});
  fish.fish_movement->moveDirection = {-1, 0};
  // The long interval keeps the heading set above from being replaced, and the high rotation speed
  // lets the turn go far enough within one frame. Flipping y keeps a sprite that is turned by 180
  // degrees upright.
  fish.fish_movement->directionIntervalTime = 100;
  fish.fish_movement->rotationSpeed = 10000;
  Frames(1);
  EXPECT_TRUE(fish.spriteRenderer->flip_y);
  fish.fish_movement->moveDirection = {1, 0};
  Frames(1);
  EXPECT_FALSE(fish.spriteRenderer->flip_y);
}

}  // namespace
}  // namespace tw::test
