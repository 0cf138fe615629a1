/*
 * Loads the loading and hub scenes into a real World and checks the saved record, the singletons
 * and the bag's remote setting that result. GameRun stands for one start of the game over a data
 * directory; making a second one over the same directory plays the part of a restart. The managers
 * are reached through static Instance() calls, so a run must be gone before the next begins.
 */
#include "content/game_state_content.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ads/remote_config_controller.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "services/firebase_manager.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_inventory.hpp"
#include "state/player_stats.hpp"
#include "state/shop_manager.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

// Compared as whole text, so a field that is added, renamed or moved in the saved record shows up
// here.
const char* const kDefaults =
    R"({"Money":50,"BagUpgradeProgress":0,"HookUpgradeProgress":0,"RodUpgradeProgress":0,)"
    R"("KnifeUpgradeProgress":0,"Dic_collect_fish":{},"Count_fish_scaled":0,"First_open":false,)"
    R"("List_star_collected":[false,false,false,false,false]})";

/// One run of the game over the SQLite store of a data directory: a loading scene that places the game state
/// and a hub that places its singletons.
class GameRun {
 public:
  // Provides the store before any scene can load, because the game state reads its save from
  // there. The first scene's function keeps its own copy of the assets path, since it runs after
  // this constructor has returned. A failed open is reported with EXPECT, as gtest's ASSERT macros
  // cannot be used in a constructor.
  explicit GameRun(const std::filesystem::path& data_dir, std::filesystem::path assets = content::DefaultAssetsDir()) {
    auto opened = SqlitePrefs::Open(data_dir);
    EXPECT_TRUE(opened.store) << opened.error;
    world.Services().Provide<PrefsStore>(opened.store);
    world.Scenes().Register(0, "0_Loading", [assets](World& w) { content::PlaceGameState(w, assets); });
    world.Scenes().Register(1, "1_Hub World", [](World& w) { content::PlaceHubGameState(w); });
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
  }

  World world;
};

class PlaceGameStateTest : public ::testing::Test {
 protected:
  PlaceGameStateTest() { Log::SetConsole(false); }
  ~PlaceGameStateTest() override { Log::SetConsole(true); }

  // Declared in the fixture, the directory outlives each GameRun made in a test body, so two runs
  // can share it.
  test::ScratchDir data_dir;
  LogCapture log;
};

TEST_F(PlaceGameStateTest, FreshDataDirGetsTheDefaultRecordAndTheNextRunReadsIt) {
  {
    // The inner block ends the first run, its world and its hold on the store before the second
    // opens the same directory.
    GameRun run(data_dir.Path());
    ASSERT_TRUE(run.world.LoadSceneNow(0));
    run.Frames(10);
    ASSERT_NE(DataGameManager::Instance(), nullptr);
    EXPECT_TRUE(DataGameManager::Instance()->IsFirstTimeOpenApp());
    EXPECT_EQ(DataGameManager::Instance()->BaseFishItems().size(), 12u);
    ASSERT_NE(FirebaseManager::Instance(), nullptr);
    EXPECT_EQ(PrefsOf(run.world.Services()).GetString("DataGame", ""), kDefaults);
    EXPECT_TRUE(PrefsOf(run.world.Services()).HasKey("FirstTimeOpen"));
  }
  {
    GameRun run(data_dir.Path());
    // Read before a scene is loaded, so the text can only come from the first run's save. The
    // check after the frames shows that loading did not alter it.
    EXPECT_EQ(PrefsOf(run.world.Services()).GetString("DataGame", ""), kDefaults);
    ASSERT_TRUE(run.world.LoadSceneNow(0));
    run.Frames(10);
    EXPECT_FALSE(DataGameManager::Instance()->IsFirstTimeOpenApp());
    EXPECT_EQ(PrefsOf(run.world.Services()).GetString("DataGame", ""), kDefaults);
  }
}

TEST_F(PlaceGameStateTest, HubSingletonsExistOnceAcrossHubLoads) {
  GameRun run(data_dir.Path());
  ASSERT_TRUE(run.world.LoadSceneNow(0));
  run.Frames(1);
  // The first pass creates the hub singletons; the second and third would reveal duplicates.
  // LoadScene is followed by two frames so that the change of scene is done before counting.
  for (int load = 0; load < 3; ++load) {
    ASSERT_TRUE(run.world.LoadScene(1));
    run.Frames(2);
    EXPECT_EQ(run.world.FindComponents<DataGameManager>().size(), 1u);
    EXPECT_EQ(run.world.FindComponents<FirebaseManager>().size(), 1u);
    EXPECT_EQ(run.world.FindComponents<PlayerStats>().size(), 1u);
    EXPECT_EQ(run.world.FindComponents<ShopManager>().size(), 1u);
    EXPECT_EQ(run.world.FindComponents<PlayerInventory>().size(), 1u);
  }
  // The shop equipped the starting gear; the bag is the first row's.
  ASSERT_NE(PlayerStats::Instance()->currentHook, nullptr);
  EXPECT_EQ(PlayerStats::Instance()->currentHook->DisplayName, "Rusty Hook");
  EXPECT_EQ(PlayerStats::Instance()->Money(), 50);
  EXPECT_EQ(DataGameManager::Instance()->GetMaxFishInInventory(), 3);
}

TEST_F(PlaceGameStateTest, BrokenDataStopsTheRunWithoutTouchingTheSave) {
  test::ScratchDir assets;
  // The data folder exists but is empty, so the failure comes from the missing ladders.json.
  std::filesystem::create_directories(assets.Path() / "data");
  GameRun run(data_dir.Path(), assets.Path());
  // The record leaves out most fields on purpose: a load followed by a save would fill them in and
  // change the text, even with the money kept.
  const char* const stored = R"({"Money":900,"HookUpgradeProgress":4,"First_open":false})";
  PrefsOf(run.world.Services()).SetString("DataGame", stored);
  ASSERT_TRUE(run.world.LoadSceneNow(0));
  run.Frames(1);
  EXPECT_TRUE(run.world.QuitRequested());
  EXPECT_EQ(DataGameManager::Instance(), nullptr);
  EXPECT_TRUE(
      log.Contains("authored data: " + (assets.Path() / "data" / "ladders.json").string() + ": cannot be read"));
  EXPECT_EQ(PrefsOf(run.world.Services()).GetString("DataGame", ""), stored);
}

// The bag keeps the remote bonus-scale interval of the moment it was created; the hub's builder hands it down.
class HubGameStateTest : public test::StateFixture {};

TEST_F(HubGameStateTest, InventoryIsHandedTheRemoteIntervalOnceAtCreation) {
  StartGameState();
  content::PlaceHubGameState(world);
  ASSERT_NE(PlayerInventory::Instance(), nullptr);
  // No controller has been created by this test so far, and the interval is 0.
  EXPECT_EQ(PlayerInventory::Instance()->count_fish_to_new_scale, 0);

  // Walks over a copy of the root list, because destroying nodes may change the original. The
  // frame that follows lets the destruction finish before the state is built anew.
  for (const auto& root : std::vector<std::shared_ptr<Node>>(world.Roots())) world.Destroy(root.get());
  Frames(1);
  auto* remote = world.CreateNode("RemoteConfigController")->AddComponent<RemoteConfigController>();
  remote->count_fish_to_new_scale = 3;
  StartGameState();
  content::PlaceHubGameState(world);
  // The value is 3 when the bag is created and 5 afterwards. Reading 3 below shows that the bag
  // holds its own copy and does not follow the controller.
  remote->count_fish_to_new_scale = 5;
  ASSERT_NE(PlayerInventory::Instance(), nullptr);
  EXPECT_EQ(PlayerInventory::Instance()->count_fish_to_new_scale, 3);
}

}  // namespace
}  // namespace tw
