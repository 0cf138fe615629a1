/*
 * Tests the fish spawner and the treasure chests inside the shipped hub. The spawner tests silence
 * the hub's own spawners and watch one that SetUp adds. The chest tests call the contact handler
 * themselves and follow the stored value of a chest, where 1 means available and 0 means taken.
 * They start the hub in each test body, because one of them has to write to the store first.
 */
#include <gtest/gtest.h>

#include "fishing/chest_manager.hpp"
#include "fishing/game_object_spawner.hpp"
#include "fishing/hub_store.hpp"
#include "fishing/item_chest.hpp"
#include "sea_fixture.hpp"

namespace tw::test {
namespace {

class SpawnerTest : public SeaFixture {
 protected:
  void SetUp() override {
    StartHub();
    EmptySea();
    Node* area = world.CreateNode("Area");
    area->SetPosition({0, -20});
    // With its centre at (0, -20), the box reaches from -2 to 2 across and from -21 to -19 in
    // height.
    area->AddComponent<BoxCollider2D>()->SetSize({4, 2});
    spawner = area->AddComponent<GameObjectSpawner>();
    spawner->gameObjectsToSpawn = {"fish_sardine", "fish_anchovy"};
  }
  GameObjectSpawner* spawner = nullptr;
};

TEST_F(SpawnerTest, AFishASecondInsideTheBoxUpToTheLimitAndANewOneTheFrameAfterACatch) {
  Run(0.9);
  EXPECT_EQ(spawner->currentInstance, 0);
  Run(0.2);
  ASSERT_EQ(spawner->currentInstance, 1);
  Node* first = spawner->currentGameObjects[0].Get();
  EXPECT_EQ(first->GetComponent<FishMovement>()->Trs_spawn(), &spawner->GetNode());
  // At one fish a second this is time enough for 25 more, so a count of 20 shows that the limit
  // held.
  Run(25);
  EXPECT_EQ(spawner->currentInstance, 20);
  for (const Handle<Node>& fish : spawner->currentGameObjects) {
    // The fish have no parent, so they are not tied to the spawner's node; Trs_spawn is their link
    // back to it.
    EXPECT_EQ(fish->Parent(), nullptr);
  }
  world.Destroy(spawner->currentGameObjects[3].Get());
  // The first frame takes the destroyed fish out of the count, 20 to 19, and the second fills the
  // gap without waiting another second.
  Frames(1);
  EXPECT_EQ(spawner->currentInstance, 19);
  Frames(1);
  EXPECT_EQ(spawner->currentInstance, 20);
}

TEST_F(SpawnerTest, AnEmptyTemplateListNeverSpawns) {
  spawner->gameObjectsToSpawn.clear();
  Run(3);
  EXPECT_EQ(spawner->currentInstance, 0);
}

class ChestTest : public SeaFixture {
 protected:
  ChestManager& Chest(int index) { return *Named("Chest" + std::to_string(index)).GetComponent<ChestManager>(); }
  // Makes a new node for each touch and fills in only the other node of the contact. No collision
  // and no frame are needed, so a test can touch twice in a row.
  void Touch(ChestManager& chest, const char* tag = "PlayerHook") {
    Node* hook = world.CreateNode("Toucher");
    hook->SetTag(tag);
    Contact2D contact;
    contact.other_node = hook->GetHandle();
    chest.item_chest->OnContactBegin(contact);
  }
  void Firing() {
    StandAt(ZoneX(InterationsHandler::kFishingTrigger));
    Panel().InteractionButton();
  }
  // Takes one amount for each call of the claim menu, so its size is the number of claims.
  std::vector<int> claims;
};

TEST_F(ChestTest, AFirstLaunchStoresEveryChestAvailable) {
  StartHub();
  for (int i = 0; i < 3; ++i) {
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(hub_store::GetInt(world.Services(), "Chest" + std::to_string(i), -1), 1);
    EXPECT_TRUE(Chest(i).item_chest->GetNode().ActiveInTree());
  }
}

TEST_F(ChestTest, OnlyTheDivingHookClaimsAndTheKeyIsWrittenBeforeThePopup) {
  StartHub();
  ChestManager& chest = Chest(0);
  int stored_at_popup = -1;
  chest.claimMenu = [&](int money) {
    claims.push_back(money);
    // Reads the store while the popup is being opened, which is how the test learns the order of
    // the two. A 1 here would mean that the popup came first.
    stored_at_popup = hub_store::GetInt(world.Services(), chest.Key(), -1);
  };
  Touch(chest);
  EXPECT_TRUE(claims.empty());
  Firing();
  Touch(chest, "Fish");
  EXPECT_TRUE(claims.empty());
  Touch(chest);
  // The second touch must not pay again, since the first one has already taken the chest.
  Touch(chest);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0], chest.item_chest->money_amount);
  EXPECT_EQ(stored_at_popup, 0);
  EXPECT_FALSE(chest.item_chest->GetNode().ActiveInTree());
  // A hook on its way back is still out but no longer claims, so the count stays at 1 even for a
  // chest not yet taken.
  Hooks().setLauncherState(HookLauncherState::Retracting);
  Touch(Chest(1));
  EXPECT_EQ(claims.size(), 1u);
}

TEST_F(ChestTest, ATakenChestStaysTakenAcrossARestartAndReturnsAfterItsMinutesOfPlay) {
  // Written before the hub starts, so the chest finds the value as an earlier run would have left
  // it.
  hub_store::SetInt(world.Services(), "Chest0", 0);
  StartHub();
  ChestManager& chest = Chest(0);
  EXPECT_FALSE(chest.item_chest->GetNode().ActiveInTree());
  const double wait = static_cast<double>(chest.time_respawn) * 60;
  // The run stops 2 seconds short, the 10 paused seconds must not count, and the last 2.5 end half
  // a second past the wait. Steps of a quarter second keep this quick: 20 minutes take 4,800
  // steps.
  Run(wait - 2, 0.25);
  GameManager::Instance()->CallPauseGame();
  Run(10, 0.25);
  EXPECT_FALSE(chest.item_chest->GetNode().ActiveInTree());
  GameManager::Instance()->CallContinueGame();
  Run(2.5, 0.25);
  EXPECT_TRUE(chest.item_chest->GetNode().ActiveInTree());
  EXPECT_EQ(hub_store::GetInt(world.Services(), "Chest0", -1), 1);
}

TEST_F(ChestTest, AHubReloadStartsAFullWaitAgain) {
  StartHub();
  ChestManager* chest = &Chest(1);
  chest->CallToClaimChest(10);
  // Leaves 5 seconds of the wait. If the time carried over the reload, the 10 seconds run
  // afterwards would bring the chest back.
  Run(static_cast<double>(chest->time_respawn) * 60 - 5, 0.25);
  ASSERT_TRUE(world.LoadSceneNow(1));
  Frames(2);
  // Looked up again, because the pointer from before the load belongs to the old scene.
  chest = &Chest(1);
  Run(10, 0.25);
  EXPECT_FALSE(chest->item_chest->GetNode().ActiveInTree());
  EXPECT_EQ(hub_store::GetInt(world.Services(), "Chest1", -1), 0);
}

}  // namespace
}  // namespace tw::test
