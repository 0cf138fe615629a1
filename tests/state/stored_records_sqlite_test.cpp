/*
 * Runs the game state and the inventory against a real SQLite file in a scratch folder, and
 * compares the stored records as exact text. OpenStore and CloseStore swap the world's PrefsStore
 * service, so a close followed by an open stands for the end of one run and the start of the next.
 * The store has to be provided before the game objects are created, since those load from it as
 * they start. The last test goes beneath the store with raw SQL to plant rows and to look at them
 * afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/prefs/sqlite_prefs.hpp"
#include "state/player_inventory.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

// The records as the real store keeps them: written by one run, read back by the next after the file is reopened.
class SqliteRecordsTest : public test::StateFixture {
 protected:
  // Takes the place of the counting store that StateFixture provided. A failed open returns before
  // Provide, so the earlier service stays.
  void OpenStore() {
    auto opened = SqlitePrefs::Open(dir.Path());
    ASSERT_TRUE(opened.store) << opened.error;
    world.Services().Provide<PrefsStore>(opened.store);
  }
  // The fixture keeps no pointer of its own to the opened store, so the service entry is the
  // reference to clear.
  void CloseStore() { world.Services().Provide<PrefsStore>(nullptr); }

  // A member of the derived class is destroyed before the base fixture's world, so the tests close
  // the store themselves before the folder is removed.
  test::ScratchDir dir;
};

TEST_F(SqliteRecordsTest, RecordsReadBackIdenticallyAfterAReopen) {
  OpenStore();
  StartAnalytics();
  DataGameManager& game = StartGameState();
  // A fresh game holds 50, so this makes 149.5, which a float holds exactly; the text and equality
  // checks below rely on that.
  game.AddMoney(99.5f);
  game.AddFishInCollection("Salmon");
  game.AddFishInCollection("Sardine");
  // Marks the two species caught so far as true. Mackerel comes after it and stays false, so the
  // record carries both values.
  game.UnlockFishInCollection();
  game.AddFishInCollection("Mackerel");
  game.UpgradeHook();
  game.CollectedStar(1);
  game.AddCountFishScaled(4);
  auto* inventory = world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
  inventory->AddUnScaledFish(game.GetFishItem("Mackerel")->Clone());
  auto dish = game.GetFishItem("Salmon")->Clone();
  dish->scaled = true;
  dish->value = 41.25f;
  inventory->AddScaledFish(dish);

  const std::string game_text =
      R"({"Money":149.5,"BagUpgradeProgress":0,"HookUpgradeProgress":1,"RodUpgradeProgress":0,)"
      R"("KnifeUpgradeProgress":0,"Dic_collect_fish":{"Salmon":true,"Sardine":true,"Mackerel":false},)"
      R"("Count_fish_scaled":4,"First_open":false,"List_star_collected":[false,true,false]})";
  const std::string inventory_text =
      R"({"unscaledFish":[{"fish_name":"Mackerel"}],"scaledFish":[{"fish_name":"Salmon","value":41.25}]})";
  EXPECT_EQ(Stored("DataGame"), game_text);
  EXPECT_EQ(Stored("DataInventory"), inventory_text);
  // All three caught species count here, 3 + 1 + 2 = 6. The default of -1 tells a missing key from
  // a stored number.
  EXPECT_EQ(PrefsOf(world.Services()).GetInt("Star_unlock", -1), 6);
  const std::string first_open = Stored("FirstTimeOpen");

  // A new run: every object gone, the file closed and opened again.
  for (const auto& root : std::vector<std::shared_ptr<Node>>(world.Roots())) world.Destroy(root.get());
  // Whatever the destroyed nodes still do in this frame happens while the old store is provided.
  Frames(1);
  CloseStore();
  OpenStore();
  // Read before any game object exists, so the text can only have come from the file.
  EXPECT_EQ(Stored("DataGame"), game_text);

  StartAnalytics();
  DataGameManager& again = StartGameState();
  auto* inventory_again = world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
  EXPECT_FALSE(again.IsFirstTimeOpenApp());
  EXPECT_EQ(again.GetMoney(), 149.5f);
  // Only the revealed species count: Salmon 3 + Sardine 1 = 4, without Mackerel's 2.
  EXPECT_EQ(again.GetTotalStarFishCollection(), 4);
  // Starting the game state saves the record again, so this shows that a load and a save leave the
  // text unchanged.
  EXPECT_EQ(Stored("DataGame"), game_text);
  EXPECT_EQ(Stored("DataInventory"), inventory_text);
  EXPECT_EQ(Stored("FirstTimeOpen"), first_open);
  ASSERT_EQ(inventory_again->GetScaledFishList().size(), 1u);
  EXPECT_EQ(inventory_again->GetTopFishValue(), 41.25f);
  CloseStore();
}

TEST_F(SqliteRecordsTest, CorruptRecordIsKeptUnderItsBackupKeyInTheFile) {
  OpenStore();
  // The text breaks off after a comma, so it cannot be parsed as JSON.
  PrefsOf(world.Services()).SetString("DataGame", "{\"Money\":12,");
  CloseStore();
  OpenStore();
  DataGameManager& game = StartGameState();
  EXPECT_EQ(game.GetMoney(), 50);
  // Reopening once more shows that both the backup and the fresh record reached the file.
  CloseStore();
  OpenStore();
  EXPECT_EQ(Stored("DataGame_corrupt"), "{\"Money\":12,");
  EXPECT_NE(Stored("DataGame").find(R"("Money":50,)"), std::string::npos);
  CloseStore();
}

// A damaged row in the file is not a missing record: neither record is written over, and the next run that can
// read them finds the player's progress.
TEST_F(SqliteRecordsTest, DamagedRowsAreLeftAsTheyAre) {
  // One open and close creates the file with its prefs table, which the raw insert needs.
  OpenStore();
  CloseStore();
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((dir.Path() / SqlitePrefs::kFileName).c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw,
                         "INSERT INTO prefs VALUES ('DataGame', 'string', 900), "
                         "('DataInventory', 'string', x'7b7d')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);

  OpenStore();
  StartAnalytics();
  DataGameManager& game = StartGameState();
  auto* inventory = world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
  // Both changes would normally be saved, which gives each damaged row an occasion to be written
  // over.
  game.AddMoney(5);
  inventory->AddUnScaledFish(game.GetFishItem("Salmon")->Clone());
  CloseStore();

  ASSERT_EQ(sqlite3_open((dir.Path() / SqlitePrefs::kFileName).c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* rows = nullptr;
  // typeof gives the storage class, so a rewritten record would show as text. The pattern also
  // matches DataGame_corrupt, so the two expected rows prove that no backup was made either.
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT key, typeof(value) FROM prefs WHERE key LIKE 'Data%' ORDER BY key", -1,
                               &rows, nullptr),
            SQLITE_OK);
  std::vector<std::string> found;
  while (sqlite3_step(rows) == SQLITE_ROW)
    found.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))) + " " +
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
  sqlite3_finalize(rows);
  sqlite3_close(raw);
  EXPECT_EQ(found, (std::vector<std::string>{"DataGame integer", "DataInventory blob"}));
}

}  // namespace
}  // namespace tw
