/*
 * Runs the game manager against a recorded preferences store and checks what it keeps in memory,
 * what it writes under "DataGame" and what it reports to analytics and the log. A test puts a
 * record into the store before StartGameState, because the start is what reads, repairs and saves
 * it. Tests that count writes call ResetWrites after the start and just before the action, so the
 * start's own save is not counted. Together the cases fix the rules for money limits, collection
 * state, chest flags, upgrade levels and unreadable records.
 */
#include "state/data_game_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state_fixture.hpp"

namespace tw {
namespace {

using test::StateFixture;

// Compared as whole text, so key order and number format are part of the expectation. First_open
// is already false here although the run that writes it reports a first open: the answer for the
// current run lives in memory, and the record speaks for the next one. The three flags match the
// milestones of the fixture's tables.
const char* const kFreshRecord =
    R"({"Money":50,"BagUpgradeProgress":0,"HookUpgradeProgress":0,"RodUpgradeProgress":0,)"
    R"("KnifeUpgradeProgress":0,"Dic_collect_fish":{},"Count_fish_scaled":0,"First_open":false,)"
    R"("List_star_collected":[false,false,false]})";

class DataGameManagerTest : public StateFixture {};

TEST_F(DataGameManagerTest, FirstStartSavesTheDefaultsAtOnceAndOnlyThatRunIsTheFirstOpen) {
  DataGameManager& first = StartGameState();
  EXPECT_TRUE(first.IsFirstTimeOpenApp());
  EXPECT_EQ(first.GetMoney(), 50);
  for (ItemType type : {ItemType::Bag, ItemType::Hook, ItemType::Rod, ItemType::Knife})
    EXPECT_EQ(first.GetProgressItemUpgrade(type), 0);
  EXPECT_TRUE(first.GetDataGame().Dic_collect_fish().Empty());
  EXPECT_EQ(Stored("DataGame"), kFreshRecord);

  // The next start reads the saved record, which already holds First_open false.
  first.Init();
  EXPECT_FALSE(first.IsFirstTimeOpenApp());
  EXPECT_EQ(Stored("DataGame"), kFreshRecord);
}

TEST_F(DataGameManagerTest, TestSwitchSetsTheMoneyAtEveryStart) {
  // A stored balance of 12 shows that the switch overrides an existing record and not just the
  // defaults.
  prefs->SetString("DataGame", R"({"Money":12,"First_open":false})");
  AuthoredData tables = test::SmallTables();
  tables.is_test = true;
  DataGameManager& manager = StartGameState(tables);
  EXPECT_EQ(manager.GetMoney(), 1000000000.0f);
  EXPECT_NE(Stored("DataGame").find(R"("Money":1000000000,)"), std::string::npos);
  manager.AddMoney(-5);
  manager.Init();
  EXPECT_EQ(manager.GetMoney(), 1000000000.0f);
}

// A balance to start from, the amount added to it and the exact balance that must result.
struct MoneyCase {
  float start;
  float add;
  float expected;
};

class MoneyClamp : public StateFixture, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyClamp, StaysBetweenZeroAndTwoToTheThirtyFirst) {
  const MoneyCase& c = GetParam();
  // The start balance goes in through the stored record, so it also passes through the manager's
  // loading before AddMoney sees it.
  prefs->SetString("DataGame", R"({"Money":)" + std::to_string(c.start) + "}");
  DataGameManager& manager = StartGameState();
  prefs->ResetWrites();
  manager.AddMoney(c.add);
  EXPECT_EQ(manager.GetMoney(), c.expected);
  // One save is expected for every case, including those where the balance stays the same, such as
  // adding NaN.
  EXPECT_EQ(prefs->Writes("DataGame"), 1);
}

// 50 - 100 would be -50 and stops at 0; 2147483000 + 1000000 would pass 2^31 and stops at
// 2147483648, a value a float holds exactly. Infinity also ends at the top. NaN needs its own
// handling, because comparisons with it are false and an ordinary clamp can let it through; the
// balance must stay 10.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyClamp,
                         ::testing::Values(MoneyCase{50, -100, 0}, MoneyCase{50, -50, 0}, MoneyCase{50, 25.5f, 75.5f},
                                           MoneyCase{2147483000.0f, 1000000, 2147483648.0f},
                                           MoneyCase{2147483648.0f, 1, 2147483648.0f},
                                           MoneyCase{10, std::numeric_limits<float>::infinity(), 2147483648.0f},
                                           MoneyCase{10, std::numeric_limits<float>::quiet_NaN(), 10}));

// Follows the flag stored per species: no entry means never caught, false means caught but not yet
// revealed, true means revealed. The notice dot depends on a false entry, the star total on true
// ones.
TEST_F(DataGameManagerTest, CollectionLifeOfOneSpecies) {
  StartAnalytics();
  DataGameManager& manager = StartGameState();
  EXPECT_FALSE(manager.CheckNotiCollectFish());

  // First catch: unseen, analytics, the dot lights, saved; the star bar does not count it yet.
  prefs->ResetWrites();
  manager.AddFishInCollection("Salmon");
  EXPECT_EQ(prefs->Writes("DataGame"), 1);
  // Find returns a pointer to the flag, so null would mean there is no entry, which differs from
  // an entry holding false.
  EXPECT_EQ(manager.GetDataGame().Dic_collect_fish().Find("Salmon") != nullptr, true);
  EXPECT_FALSE(*manager.GetDataGame().Dic_collect_fish().Find("Salmon"));
  EXPECT_TRUE(manager.CheckNotiCollectFish());
  EXPECT_EQ(manager.GetTotalStarFishCollection(), 0);
  EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"Collection_11", "Star_Unlock_11"}));

  // A second catch of the same species changes nothing and logs nothing.
  prefs->ResetWrites();
  manager.AddFishInCollection("Salmon");
  EXPECT_EQ(prefs->Writes("DataGame"), 0);
  EXPECT_EQ(analytics->Events().size(), 2u);

  // The collection screen reveals it: it counts for good.
  manager.UnlockFishInCollection();
  EXPECT_FALSE(manager.CheckNotiCollectFish());
  EXPECT_EQ(manager.GetTotalStarFishCollection(), 3);
  EXPECT_NE(Stored("DataGame").find(R"("Dic_collect_fish":{"Salmon":true})"), std::string::npos);

  // Revealing with nothing unseen still rewrites the record.
  prefs->ResetWrites();
  manager.UnlockFishInCollection();
  EXPECT_EQ(prefs->Writes("DataGame"), 1);
}

// The total is 2 for Mackerel plus 1 for Ghost, which falls back to Sardine. Counting the
// unrevealed Salmon as well would give 6.
TEST_F(DataGameManagerTest, StarTotalCountsOnlyRevealedSpeciesAndMapsUnknownNamesToTheFirst) {
  prefs->SetString("DataGame",
                   R"({"Dic_collect_fish":{"Mackerel":true,"Salmon":false,"Ghost":true},"First_open":false})");
  DataGameManager& manager = StartGameState();
  // Mackerel 2 + Ghost as the first species (Sardine, 1); unseen Salmon adds nothing.
  EXPECT_EQ(manager.GetTotalStarFishCollection(), 3);
  EXPECT_EQ(manager.GetFishItem("Ghost")->displayName, "Sardine");
  // The lookup is case-sensitive: "salmon" is an unknown name and gets the first species.
  EXPECT_EQ(manager.GetFishItem("salmon")->displayName, "Sardine");
  // The star of a single species is given whether or not it has been revealed, unlike the total
  // above.
  EXPECT_EQ(manager.GetStarFishCollection("Salmon"), 3);
}

// A null `stored` means no record is written at all, so that case covers a first start; the text
// "null" is a record whose list is null.
struct ChestCase {
  const char* stored;  // the stored "List_star_collected" value
  const char* expected;
};

class ChestFlagsAtStart : public StateFixture, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(ChestFlagsAtStart, FollowTheMilestoneTable) {
  const ChestCase& c = GetParam();
  if (c.stored) prefs->SetString("DataGame", std::string(R"({"List_star_collected":)") + c.stored + "}");
  StartGameState();
  // The closing brace ties the match to the end of the list and of the record, so an extra flag
  // would fail. It relies on List_star_collected being the last key written.
  EXPECT_NE(Stored("DataGame").find(std::string(R"("List_star_collected":)") + c.expected + "}"), std::string::npos)
      << Stored("DataGame");
}

INSTANTIATE_TEST_SUITE_P(Cases, ChestFlagsAtStart,
                         ::testing::Values(ChestCase{nullptr, "[false,false,false]"},
                                           ChestCase{"null", "[false,false,false]"},
                                           // Milestones added since: the new ones start unclaimed.
                                           ChestCase{"[true]", "[true,false,false]"},
                                           // Milestones removed since: no claimed flag is lost.
                                           ChestCase{"[true,false,true,true]", "[true,false,true,true]"}));

// With three flags the valid indices are 0 to 2, so -1 and 3 test both edges. An index outside
// them must change nothing and cause no save.
TEST_F(DataGameManagerTest, CollectedStarMarksOnlyAnExistingFlag) {
  DataGameManager& manager = StartGameState();
  for (int index : {-1, 3}) {
    prefs->ResetWrites();
    manager.CollectedStar(index);
    EXPECT_EQ(prefs->Writes("DataGame"), 0) << index;
  }
  EXPECT_EQ(*manager.GetDataGame().List_star_collected(), (std::vector<bool>{false, false, false}));
  prefs->ResetWrites();
  manager.CollectedStar(0);
  EXPECT_EQ(prefs->Writes("DataGame"), 1);
  EXPECT_EQ(*manager.GetDataGame().List_star_collected(), (std::vector<bool>{true, false, false}));
}

struct LevelCase {
  int stored;
  int expected;
};

class LevelsAtStart : public StateFixture, public ::testing::WithParamInterface<LevelCase> {};

// The same stored level goes to the hook and the bag. The level is used as a row index, so it has
// to be fitted before the capacity lookup: 9 becomes 2, the last row, and -1 becomes 0. The fitted
// level must also be back in the store after the start.
TEST_P(LevelsAtStart, FitTheLadderRows) {
  const LevelCase& c = GetParam();
  const std::string level = std::to_string(c.stored);
  prefs->SetString("DataGame", R"({"HookUpgradeProgress":)" + level + R"(,"BagUpgradeProgress":)" + level + "}");
  DataGameManager& manager = StartGameState();
  EXPECT_EQ(manager.GetProgressItemUpgrade(ItemType::Hook), c.expected);
  EXPECT_NE(Stored("DataGame").find(R"("HookUpgradeProgress":)" + std::to_string(c.expected)), std::string::npos);
  EXPECT_EQ(manager.GetMaxFishInInventory(), manager.BaseBagUpgrades()[c.expected].bag->maxFishesInInventory);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelsAtStart,
                         ::testing::Values(LevelCase{1, 1}, LevelCase{2, 2}, LevelCase{9, 2}, LevelCase{-1, 0}));

// `backed_up` tells damage from absence: text that counts as no record starts fresh without
// leaving a copy.
struct CorruptCase {
  const char* text;
  bool backed_up;
};

class CorruptRecord : public StateFixture, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptRecord, StartsFreshAndKeepsTheUnreadableText) {
  const CorruptCase& c = GetParam();
  prefs->SetString("DataGame", c.text);
  DataGameManager& manager = StartGameState();
  EXPECT_EQ(manager.GetMoney(), 50);
  // Replacing an unreadable text counts as a first open, in contrast to a record the store itself
  // cannot read.
  EXPECT_TRUE(manager.IsFirstTimeOpenApp());
  EXPECT_EQ(Stored("DataGame"), kFreshRecord);
  EXPECT_EQ(prefs->HasKey("DataGame_corrupt"), c.backed_up);
  if (c.backed_up) {
    EXPECT_EQ(Stored("DataGame_corrupt"), c.text);
    EXPECT_EQ(log.Count(LogLevel::Error, "Stored DataGame unreadable; kept under DataGame_corrupt"), 1);
  }
}

// Unreadable covers more than bad syntax: a value of the wrong type, keys in the wrong case, an
// array instead of an object and bytes that are not UTF-8. JSON null and blank text hold nothing
// to keep, so they are not backed up.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptRecord,
                         ::testing::Values(CorruptCase{"{bad", true}, CorruptCase{R"({"Money":"x"})", true},
                                           CorruptCase{R"({"MONEY":900,"HOOKUPGRADEPROGRESS":2})", true},
                                           CorruptCase{R"([50])", true}, CorruptCase{"\xff\xfe", true},
                                           CorruptCase{"null", false}, CorruptCase{"   ", false}));

// Every unreadable text the player ever had stays somewhere: a later corruption takes the next numbered key.
TEST_F(DataGameManagerTest, ASecondCorruptionKeepsTheFirstBackup) {
  // Each start replaces the bad text with a fresh record, so every pass has to store its own. The
  // first text takes DataGame_corrupt, the second differs and takes DataGame_corrupt_2, and the
  // third equals the first backup and takes no new key.
  for (const char* text : {"{bad", R"({"Money":"x"})", "{bad"}) {
    prefs->SetString("DataGame", text);
    StartGameState();
    // Iterates over a copy of the root list, so destroying nodes cannot disturb the loop, and the
    // shared pointers keep each node alive meanwhile. The old manager is destroyed before the next
    // pass starts another.
    for (const auto& root : std::vector<std::shared_ptr<Node>>(world.Roots())) world.Destroy(root.get());
    Frames(1);
  }
  EXPECT_EQ(Stored("DataGame_corrupt"), "{bad");
  EXPECT_EQ(Stored("DataGame_corrupt_2"), R"({"Money":"x"})");
  EXPECT_FALSE(prefs->HasKey("DataGame_corrupt_3")) << "the same text again is kept once";
  EXPECT_EQ(log.Count(LogLevel::Error, "Stored DataGame unreadable; kept under DataGame_corrupt_2"), 1);
  EXPECT_EQ(Stored("DataGame"), kFreshRecord);
}

// A record the store cannot read is not a missing one: it is left as it is, and the run plays from defaults
// without writing over it.
TEST_F(DataGameManagerTest, ARecordTheStoreCannotReadIsNeverWrittenOver) {
  // An integer under the key makes a value that exists but cannot be read as a string. That
  // differs from the corrupt cases, where the string is read and then fails to parse.
  prefs->SetInt("DataGame", 7);
  StartAnalytics();
  DataGameManager& manager = StartGameState();
  EXPECT_EQ(manager.GetMoney(), 50);
  EXPECT_FALSE(manager.IsFirstTimeOpenApp()) << "a record exists, so this is no first start";
  // Money, an upgrade and a new species each save in a normal run, so the block has to hold for
  // all three.
  manager.AddMoney(10);
  manager.UpgradeHook();
  manager.AddFishInCollection("Salmon");
  EXPECT_EQ(prefs->Writes("DataGame"), 1) << "only the test's own set";
  EXPECT_EQ(prefs->GetInt("DataGame", 0), 7);
  EXPECT_FALSE(prefs->HasKey("DataGame_corrupt"));
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Stored DataGame could not be read from the preferences store; it is kept "
                      "as it is and this run does not save it"),
            1);
}

// The new species and the star total beside it land in one commit, after the collection events and the notice.
TEST_F(DataGameManagerTest, ANewSpeciesAndItsStarTotalLandTogether) {
  StartAnalytics();
  DataGameManager& manager = StartGameState();
  std::vector<std::string> heard;
  manager.CollectionStatus.Add(
      [&](const std::string& name, int star) { heard.push_back("status " + name + " " + std::to_string(star)); });
  manager.CollectionNotice.Add([&](const std::string& name) { heard.push_back("notice " + name); });
  prefs->ResetWrites();
  manager.AddFishInCollection("Salmon");
  EXPECT_EQ(heard, (std::vector<std::string>{"status Salmon 3", "notice Salmon"}));
  // Each inner list is one commit with its keys in order. Two separate commits would give two
  // lists and fail, which guards against a stop between them leaving the star total without its
  // species.
  EXPECT_EQ(prefs->Commits(), (std::vector<std::vector<std::string>>{{"Star_unlock", "DataGame"}}));
}

TEST_F(DataGameManagerTest, UpgradesRaiseTheLevelSaveAndLogTheNewLevel) {
  StartAnalytics();
  DataGameManager& manager = StartGameState();
  manager.UpgradeBag();
  manager.UpgradeHook();
  manager.UpgradeHook();
  manager.UpgradeRod();
  manager.UpgradeKnife();
  EXPECT_EQ(manager.GetProgressItemUpgrade(ItemType::Hook), 2);
  // A value outside the four item types reads as level 0 instead of reaching into some ladder.
  EXPECT_EQ(manager.GetProgressItemUpgrade(static_cast<ItemType>(7)), 0);
  EXPECT_EQ(manager.GetMaxFishInInventory(), 5);
  // Events carry the level after the raise, so the first upgrade logs "1" and the second hook
  // upgrade "2". The whole list is compared, which also rules out extra events and a different
  // order.
  const std::vector<AnalyticsEvent> expected = {
      {"Upgrade_11", {{"Bag", "1"}}}, {"Upgrade_11", {{"Hook", "1"}}},  {"Upgrade_11", {{"Hook", "2"}}},
      {"Upgrade_11", {{"Rod", "1"}}}, {"Upgrade_11", {{"Knife", "1"}}},
  };
  EXPECT_EQ(analytics->Events(), expected);
  EXPECT_NE(Stored("DataGame")
                .find(R"("BagUpgradeProgress":1,"HookUpgradeProgress":2,"RodUpgradeProgress":1,)"
                      R"("KnifeUpgradeProgress":1)"),
            std::string::npos);
}

TEST_F(DataGameManagerTest, ProcessedFishCounterAddsAndSaves) {
  DataGameManager& manager = StartGameState();
  manager.AddCountFishScaled(1);
  manager.AddCountFishScaled(1);
  EXPECT_EQ(manager.GetCountFishScaled(), 2);
  EXPECT_NE(Stored("DataGame").find(R"("Count_fish_scaled":2,)"), std::string::npos);
}

TEST_F(DataGameManagerTest, ProcessedFishCounterStopsAtTheLargestInt) {
  // A stored counter at the top of the int range must not wrap to a negative count on the next fish.
  prefs->SetString("DataGame", R"({"First_open":false,"Count_fish_scaled":2147483647})");
  DataGameManager& manager = StartGameState();
  manager.AddCountFishScaled(1);
  EXPECT_EQ(manager.GetCountFishScaled(), 2147483647);
  EXPECT_NE(Stored("DataGame").find(R"("Count_fish_scaled":2147483647,)"), std::string::npos);
}

TEST_F(DataGameManagerTest, SurvivesSceneLoads) {
  world.Scenes().Register(0, "0_Loading", [](World& w) {
    auto* manager = w.CreateNode("DataGameManager")->AddComponent<DataGameManager>();
    // The tables are applied as part of building the scene, since this test creates the manager
    // itself instead of going through StartGameState.
    ApplyAuthoredData(test::SmallTables(), *manager);
  });
  // The second scene creates no manager, so one found afterwards can only be the one from the
  // first scene.
  world.Scenes().Register(1, "1_Hub World", [](World& w) { w.CreateNode("Hub"); });
  ASSERT_TRUE(world.LoadSceneNow(0));
  DataGameManager* manager = DataGameManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(world.LoadSceneNow(1));
  // Running a frame after the load gives a delayed removal the chance to show before the checks.
  Frames(1);
  EXPECT_EQ(DataGameManager::Instance(), manager);
  // Looking it up in the world as well shows that the component is still part of it and that
  // Instance is not just an old pointer.
  EXPECT_EQ(world.FindComponent<DataGameManager>(), manager);
}

}  // namespace
}  // namespace tw
