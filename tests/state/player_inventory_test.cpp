/*
 * Covers the bag's two queues, caught fish and finished dishes, and the stored text that mirrors
 * them. A test usually creates the inventory over a memory store, adds, takes or commits fish, and
 * then compares both the live lists and the text under "DataInventory". Several tests destroy the
 * world and start again over the same store, which shows what a player would find after a restart.
 * The inventory loads when it is created, so stored text has to be set before StartInventory, and
 * the game state must exist by then.
 */
#include "state/player_inventory.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "state/state_fixture.hpp"

namespace tw {
namespace {

class PlayerInventoryTest : public test::StateFixture {
 protected:
  /// The game state (bag capacity 3 at level 0) and then the inventory, as the hub creates it.
  PlayerInventory& StartInventory() {
    // Restart removes the game state too, so it is created again here; an inventory made without
    // it does not load the stored fish.
    if (!DataGameManager::Instance()) StartGameState();
    return *world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
  }
  // Cloned, so that Dish can set the flag and the value without changing the object GetFishItem
  // returned.
  std::shared_ptr<FishItem> Caught(const char* name) { return DataGameManager::Instance()->GetFishItem(name)->Clone(); }
  std::shared_ptr<FishItem> Dish(const char* name, float value) {
    auto dish = Caught(name);
    dish->scaled = true;
    dish->value = value;
    return dish;
  }
  /// Drops every object and singleton and starts a new run over the same store.
  void Restart() {
    // Loops over a copy that shares ownership of the roots, so the loop does not depend on what
    // Destroy does to the world's own list.
    for (const auto& root : std::vector<std::shared_ptr<Node>>(world.Roots())) world.Destroy(root.get());
    Frames(1);
  }
};

TEST_F(PlayerInventoryTest, BothQueuesRefuseAtCapacityWithoutSaving) {
  PlayerInventory& inventory = StartInventory();
  // Three adds to each queue reach the level 0 capacity of 3; the queues fill separately, each
  // with its own limit.
  for (const char* name : {"Sardine", "Mackerel", "Salmon"}) EXPECT_TRUE(inventory.AddUnScaledFish(Caught(name)));
  for (float value : {10.0f, 20.0f, 30.0f}) EXPECT_TRUE(inventory.AddScaledFish(Dish("Sardine", value)));
  EXPECT_TRUE(inventory.isUnscaledFishFull());
  EXPECT_TRUE(inventory.isScaledFishFull());
  EXPECT_TRUE(inventory.scaledFishEmpty());

  // Clears the count left by the six accepted adds, so that a write by a refused one shows.
  prefs->ResetWrites();
  EXPECT_FALSE(inventory.AddUnScaledFish(Caught("Sardine")));
  EXPECT_FALSE(inventory.AddScaledFish(Dish("Sardine", 5)));
  // A full queue refuses before it looks at the flag, so a wrong fish is refused silently.
  EXPECT_FALSE(inventory.AddUnScaledFish(Dish("Sardine", 5)));
  EXPECT_FALSE(inventory.AddScaledFish(Caught("Sardine")));
  EXPECT_EQ(prefs->Writes("DataInventory"), 0);
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

  // Taking one fish brings the queue from 3 to 2, and the next add is accepted again.
  ASSERT_NE(inventory.getNextUnScaledFish(), nullptr);
  EXPECT_TRUE(inventory.AddUnScaledFish(Caught("Sardine")));
}

// Both queues have room here, so the flag is what decides, and each refusal logs its own error
// once.
TEST_F(PlayerInventoryTest, WrongFlagIsRefusedWithItsMessage) {
  PlayerInventory& inventory = StartInventory();
  EXPECT_FALSE(inventory.AddUnScaledFish(Dish("Sardine", 5)));
  EXPECT_FALSE(inventory.AddScaledFish(Caught("Sardine")));
  EXPECT_EQ(log.Count(LogLevel::Error, "Tried to add a scaled fish to unscaled inventory"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Tried to add a UnScaled fish to Scaled inventory"), 1);
  EXPECT_TRUE(inventory.GetUnscaledFishList().empty());
  EXPECT_TRUE(inventory.GetScaledFishList().empty());
}

TEST_F(PlayerInventoryTest, TakingFishLogsTheCountLeftAndEmptyQueuesGiveNothing) {
  PlayerInventory& inventory = StartInventory();
  // These takes from an empty queue must stay out of the log: a "count after: 0" line from here
  // would make the count of that message below 2 instead of 1.
  EXPECT_EQ(inventory.getNextUnScaledFish(), nullptr);
  EXPECT_EQ(inventory.getNextScaledFish(), nullptr);
  EXPECT_EQ(inventory.GetTopFishValue(), 0);
  inventory.AddUnScaledFish(Caught("Sardine"));
  inventory.AddUnScaledFish(Caught("Salmon"));
  EXPECT_EQ(inventory.getNextUnScaledFish()->displayName, "Sardine");
  EXPECT_EQ(inventory.getNextUnScaledFish()->displayName, "Salmon");
  // The count is logged after the removal, so two fish give 1 and then 0.
  EXPECT_EQ(log.Count(LogLevel::Info, "unscaledFish fish count after: 1"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "unscaledFish fish count after: 0"), 1);
  EXPECT_FALSE(inventory.UnscaledHasFish());
  EXPECT_EQ(Stored("DataInventory"), R"({"unscaledFish":[],"scaledFish":[]})");
}

// The three dishes share a name and differ in value, so removal by name would take the wrong one.
// From 12, 40 and 7 the test removes 40 and then 12, which must leave 7.
TEST_F(PlayerInventoryTest, ServingByIdentityLeavesExactlyTheOtherDishAfterARestart) {
  PlayerInventory& inventory = StartInventory();
  auto first = Dish("Sardine", 12);
  auto second = Dish("Sardine", 40);
  auto third = Dish("Sardine", 7);
  for (const auto& dish : {first, second, third}) inventory.AddScaledFish(dish);
  // The top fish is the one at the front of the queue, 12, not the dearest, 40.
  EXPECT_EQ(inventory.GetTopFishValue(), 12);
  inventory.RemoveFishItemScaled(second);
  inventory.RemoveFishItemScaled(first);
  // A served dish stays usable for whoever still holds it.
  EXPECT_EQ(second->value, 40);
  // A dish that is not in the queue removes nothing but is still saved.
  prefs->ResetWrites();
  inventory.RemoveFishItemScaled(Dish("Sardine", 7));
  EXPECT_EQ(prefs->Writes("DataInventory"), 1);
  EXPECT_EQ(Stored("DataInventory"), R"({"unscaledFish":[],"scaledFish":[{"fish_name":"Sardine","value":7}]})");

  // The live list and the stored text are changed together; reading the text back in a new run
  // shows that both dropped the same dishes.
  Restart();
  PlayerInventory& again = StartInventory();
  ASSERT_EQ(again.GetScaledFishList().size(), 1u);
  EXPECT_EQ(again.GetScaledFishList()[0]->value, 7);
  EXPECT_TRUE(again.GetScaledFishList()[0]->scaled);
}

TEST_F(PlayerInventoryTest, RebuildsFromTheMirrorKeepingUnknownNamesAndDishValues) {
  const std::string stored =
      R"({"unscaledFish":[{"fish_name":"Salmon"},{"fish_name":"Ghost"}],)"
      R"("scaledFish":[{"fish_name":"Ghost","value":33.5},{"fish_name":"Mackerel","value":12}]})";
  // Goes in before the inventory exists, because the text is read at creation.
  prefs->SetString("DataInventory", stored);
  PlayerInventory& inventory = StartInventory();

  // The live queue and the mirror may differ in name: "Ghost" is played as a Sardine while its
  // stored name stays, so a fish missing from the catalogue is not renamed in the save.
  const auto& caught = inventory.GetUnscaledFishList();
  ASSERT_EQ(caught.size(), 2u);
  EXPECT_EQ(caught[0]->displayName, "Salmon");
  EXPECT_EQ(caught[1]->displayName, "Sardine");  // no longer in the catalogue: the first species
  for (const auto& fish : caught) {
    EXPECT_FALSE(fish->scaled);
    EXPECT_EQ(fish->star, 0);  // a clone carries no stars
  }
  const auto& dishes = inventory.GetScaledFishList();
  ASSERT_EQ(dishes.size(), 2u);
  EXPECT_EQ(dishes[0]->displayName, "Sardine");
  // The value comes from the stored dish, not from the species that stands in for it.
  EXPECT_EQ(dishes[0]->value, 33.5f);
  EXPECT_EQ(dishes[1]->value, 12);
  EXPECT_TRUE(dishes[0]->scaled && dishes[1]->scaled);
  // The creation save writes the names back as they were read.
  EXPECT_EQ(Stored("DataInventory"), stored);

  // Taking the stand-in removes its own mirror entry, "Ghost".
  inventory.getNextUnScaledFish();
  inventory.getNextUnScaledFish();
  // The closing brace limits the search to caught fish, which store just a name. The dish "Ghost"
  // is still stored, but a comma and its value follow its name.
  EXPECT_EQ(Stored("DataInventory").find("Ghost\"}"), std::string::npos);
}

TEST_F(PlayerInventoryTest, QueueRebuiltLongerThanTheBagCountsAsFullAndKeepsEveryFish) {
  prefs->SetString("DataInventory",
                   R"({"unscaledFish":[{"fish_name":"Sardine"},{"fish_name":"Sardine"},{"fish_name":"Sardine"},)"
                   R"({"fish_name":"Sardine"}]})");
  // Four stored fish exceed the capacity of 3, so the full check must be "at least" and not
  // "equal". The text also has no scaledFish key at all and still loads.
  PlayerInventory& inventory = StartInventory();
  EXPECT_EQ(inventory.GetUnscaledFishList().size(), 4u);
  EXPECT_TRUE(inventory.isUnscaledFishFull());
  EXPECT_FALSE(inventory.AddUnScaledFish(Caught("Sardine")));
}

// backed_up tells whether the original text must be found again under DataInventory_corrupt.
struct StoredCase {
  const char* text;
  bool backed_up;
};

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class InventoryStoredText : public PlayerInventoryTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(InventoryStoredText, UnreadableOrEmptyStartsEmptyQueues) {
  const StoredCase& c = GetParam();
  prefs->SetString("DataInventory", c.text);
  PlayerInventory& inventory = StartInventory();
  EXPECT_TRUE(inventory.GetUnscaledFishList().empty());
  EXPECT_TRUE(inventory.GetScaledFishList().empty());
  // Creation saves at once and replaces the stored text with empty queues, so the backup is the
  // one place where damaged text survives.
  EXPECT_EQ(Stored("DataInventory"), R"({"unscaledFish":[],"scaledFish":[]})");
  EXPECT_EQ(prefs->HasKey("DataInventory_corrupt"), c.backed_up);
  if (c.backed_up) {
    EXPECT_EQ(Stored("DataInventory_corrupt"), c.text);
    EXPECT_EQ(log.Count(LogLevel::Error, "Stored DataInventory unreadable; kept under DataInventory_corrupt"), 1);
  }
}

// One bad entry makes the whole text unreadable; no queue is loaded in part. "null" means that
// there is no inventory, so nothing is backed up, while "{}" counts as damaged.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryStoredText,
    ::testing::Values(StoredCase{"[1,2", true}, StoredCase{R"({"unscaledFish":[{}]})", true},
                      StoredCase{R"({"unscaledFish":[null]})", true},
                      StoredCase{R"({"scaledFish":[{"fish_name":5,"value":1}]})", true},
                      StoredCase{R"({"scaledFish":[{"fish_name":"Sardine","value":"big"}]})", true},
                      // A damaged queue name or a null queue would empty that queue without a word.
                      StoredCase{R"({"unscaledfish":[{"fish_name":"Sardine"}]})", true},
                      StoredCase{R"({"unscaledFish":[],"scaledFisH":[{"fish_name":"Sardine","value":3}]})", true},
                      StoredCase{R"({"unscaledFish":null})", true}, StoredCase{"{}", true}, StoredCase{"null", false}));

// Peeking leaves the fish in the queue and CommitProcessedFish removes it, so an interrupted
// processing costs the player nothing.
TEST_F(PlayerInventoryTest, ProcessingTakesTheFishOnlyWhenItEnds) {
  PlayerInventory& inventory = StartInventory();
  inventory.AddUnScaledFish(Caught("Mackerel"));
  inventory.AddUnScaledFish(Caught("Salmon"));

  // Arrival peeks; a kill before the end leaves the fish first in the bag.
  auto arriving = inventory.PeekNextUnScaledFish();
  EXPECT_EQ(arriving->displayName, "Mackerel");
  Restart();
  PlayerInventory& again = StartInventory();
  ASSERT_EQ(again.GetUnscaledFishList().size(), 2u);
  EXPECT_EQ(again.GetUnscaledFishList()[0]->displayName, "Mackerel");

  // Ripe: one save takes the fish and adds the dish.
  auto dish = again.PeekNextUnScaledFish();
  dish->scaled = true;
  dish->value = 25;
  prefs->ResetWrites();
  EXPECT_TRUE(again.CommitProcessedFish(dish));
  // With two writes, a stop between them could store the fish in both queues or in neither.
  EXPECT_EQ(prefs->Writes("DataInventory"), 1);
  EXPECT_EQ(Stored("DataInventory"),
            R"({"unscaledFish":[{"fish_name":"Salmon"}],"scaledFish":[{"fish_name":"Mackerel","value":25}]})");

  // Burnt: the fish goes, no dish comes.
  EXPECT_TRUE(again.CommitProcessedFish(nullptr));
  EXPECT_EQ(Stored("DataInventory"), R"({"unscaledFish":[],"scaledFish":[{"fish_name":"Mackerel","value":25}]})");
}

TEST_F(PlayerInventoryTest, RefusedDishKeepsTheCaughtFish) {
  PlayerInventory& inventory = StartInventory();
  inventory.AddUnScaledFish(Caught("Salmon"));
  // Fills the dish queue to its capacity of 3, so the commit has no room for the new dish.
  for (float value : {5.0f, 6.0f, 7.0f}) inventory.AddScaledFish(Dish("Sardine", value));
  auto dish = Dish("Salmon", 40);
  prefs->ResetWrites();
  // The room for the dish has to be checked before the caught fish is removed; the other order
  // would lose the Salmon on a refusal.
  EXPECT_FALSE(inventory.CommitProcessedFish(dish));
  EXPECT_EQ(prefs->Writes("DataInventory"), 0);
  EXPECT_EQ(inventory.GetUnscaledFishList().size(), 1u);
}

// A bag that was never loaded is never saved: the stored fish wait for a run that can read them.
TEST_F(PlayerInventoryTest, ABagThatWasNotLoadedIsNeverSaved) {
  const std::string stored = R"({"unscaledFish":[{"fish_name":"Salmon"}],"scaledFish":[]})";
  prefs->SetString("DataInventory", stored);
  // Created directly and not through StartInventory, so there is no game state and the stored fish
  // are not loaded.
  auto* without_game = world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
  // Each of these three calls saves in a loaded bag or may do so; here a save would replace the
  // Salmon with empty queues.
  without_game->RemoveFishItemScaled(nullptr);
  without_game->CommitProcessedFish(nullptr);
  without_game->getNextScaledFish();
  EXPECT_EQ(prefs->Writes("DataInventory"), 1) << "only the test's own set";
  EXPECT_EQ(Stored("DataInventory"), stored);

  Restart();
  // The key now holds a number instead of text, which is a different case from damaged text:
  // nothing is overwritten and no backup is made.
  prefs->SetInt("DataInventory", 4);
  PlayerInventory& unreadable = StartInventory();
  // The bag still works in memory during this run, although its changes are not stored.
  EXPECT_TRUE(unreadable.AddUnScaledFish(Caught("Sardine")));
  EXPECT_EQ(prefs->GetInt("DataInventory", 0), 4);
  EXPECT_FALSE(prefs->HasKey("DataInventory_corrupt"));
}

TEST_F(PlayerInventoryTest, SecondCopyRemovesItselfAndIsNotFound) {
  PlayerInventory& first = StartInventory();
  first.AddUnScaledFish(Caught("Salmon"));
  auto* copy = world.CreateNode("PlayerInventory (copy)")->AddComponent<PlayerInventory>();
  EXPECT_EQ(world.FindComponent<PlayerInventory>(), &first);
  EXPECT_EQ(PlayerInventory::Instance(), &first);
  // The store holds a Salmon at this point, so an empty list means that the copy did not load it.
  EXPECT_TRUE(copy->GetUnscaledFishList().empty());
  Frames(1);
  EXPECT_EQ(world.FindComponents<PlayerInventory>().size(), 1u);
  // Checked after the copy is gone: neither its creation nor its removal may save its empty queues
  // over the first one's fish.
  EXPECT_EQ(Stored("DataInventory"), R"({"unscaledFish":[{"fish_name":"Salmon"}],"scaledFish":[]})");
}

}  // namespace
}  // namespace tw
