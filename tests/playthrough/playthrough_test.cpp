#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/scripted_app.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A new player's first session, played once by the autoplayer (tools/autoplay --record) on a fresh data directory
// with these options and committed as an input script: it fishes until the bag is full, processes the catch,
// serves the dishes, claims the first customer's payment doubled behind a rewarded ad and shops: a first level free
// for a rewarded ad, and later one paid with the next customers' money. Each playthrough replays
// it up to its milestone; a change to the game that moves a milestone shows here first.
const fs::path kScripts = TW_PLAYTHROUGH_SCRIPTS;
const fs::path kFirstSession = kScripts / "first_session.json";
// The second launch: Play, and a look around the harbour without touching anything.
const fs::path kRelaunch = kScripts / "relaunch.json";
const std::string kOptions = "--seed 11";

// The frames by which each milestone of the first session has been reached.
constexpr int kFirstFishFrames = 1300;
constexpr int kFirstDishFrames = 2300;
constexpr int kFirstPaymentFrames = 5400;
constexpr int kPaidUpgradeFrames = 9360;
constexpr int kRelaunchFrames = 1200;

class PlaythroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("tw_playthrough_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  void Launch(const fs::path& script, int frames) {
    ASSERT_EQ(tw::test::RunScriptedApp(dir, script, frames, {}, "scripted-fill", kOptions), 0) << tw::test::ReadText(dir / "out.txt");
  }

  /// A saved record of the store, parsed; an empty object when it is missing or not JSON.
  json Saved(const char* key) {
    auto store = tw::test::OpenStore(dir);
    if (!store) return json::object();
    json doc = json::parse(store->GetString(key, ""), nullptr, false);
    return doc.is_discarded() ? json::object() : doc;
  }
  int SavedInt(const char* key) {
    auto store = tw::test::OpenStore(dir);
    return store ? store->GetInt(key, -1) : -1;
  }

  /// The events of one of the run's event files, a JSON object a line.
  std::vector<json> Events(const char* file) {
    std::vector<json> events;
    std::ifstream in(dir / file);
    std::string line;
    while (std::getline(in, line)) {
      json e = json::parse(line, nullptr, false);
      EXPECT_FALSE(e.is_discarded()) << file << ": " << line;
      if (!e.is_discarded()) events.push_back(std::move(e));
    }
    return events;
  }
  int Count(const std::vector<json>& events, const std::string& name, const json& params = json::object()) {
    int n = 0;
    for (const json& e : events) {
      if (e.value("event", "") != name) continue;
      bool match = true;
      for (const auto& [key, value] : params.items()) match = match && e["params"].value(key, json()) == value;
      n += match;
    }
    return n;
  }

  fs::path dir;
};

TEST_F(PlaythroughTest, FirstLaunchToTheFirstCaughtFish) {
  Launch(kFirstSession, kFirstFishFrames);
  EXPECT_GE(SavedInt("count_fish_caught"), 1);
  const json inventory = Saved("DataInventory");
  ASSERT_TRUE(inventory.contains("unscaledFish")) << inventory;
  EXPECT_EQ(inventory["unscaledFish"].size(), static_cast<std::size_t>(SavedInt("count_fish_caught"))) << inventory;
  EXPECT_EQ(inventory["unscaledFish"][0].value("fish_name", ""), "Sardine") << inventory;
  EXPECT_EQ(Saved("DataGame").value("Money", -1), 50);
  const auto analytics = Events("analytics.jsonl");
  EXPECT_EQ(Count(analytics, "Fishing_11", {{"fish", "1"}}), 1);
  // The Play button's placement was asked for before the first dive.
  EXPECT_EQ(Count(analytics, "Ads_status_11", {{"ads_pos", "main_play_button"}}), 1);
}

TEST_F(PlaythroughTest, TheFirstFishIsProcessedIntoADish) {
  Launch(kFirstSession, kFirstDishFrames);
  const json game = Saved("DataGame");
  EXPECT_GT(game.value("Count_fish_scaled", 0), 0) << game;
  const json inventory = Saved("DataInventory");
  ASSERT_TRUE(inventory.contains("scaledFish")) << inventory;
  ASSERT_EQ(inventory["scaledFish"].size(), 1u) << inventory;
  EXPECT_GT(inventory["scaledFish"][0].value("value", 0.0), 0) << inventory;
  // Every caught fish is either still in the bag or on its way to being a dish: none is lost.
  EXPECT_LE(inventory["unscaledFish"].size() + 1, static_cast<std::size_t>(SavedInt("count_fish_caught")));
  EXPECT_EQ(game.value("Money", -1), 50);
}

TEST_F(PlaythroughTest, DishesServedUntilTheFirstCustomerPaysAndTheClaimIsDoubled) {
  Launch(kFirstSession, kFirstPaymentFrames);
  // 50 to start with, and the first customer's 60, doubled.
  const json game = Saved("DataGame");
  EXPECT_EQ(game.value("Money", -1), 170) << game;
  const auto analytics = Events("analytics.jsonl");
  EXPECT_EQ(Count(analytics, "Ads_status_11", {{"ads_type", "rw"}, {"ads_pos", "claim"}}), 1);
  // The rewarded ad's impression, beside the interstitials', all from the second network.
  EXPECT_GE(Count(analytics, "ad_impression", {{"ad_platform", "admob_sdk"}}), 2);
  const auto attribution = Events("attribution.jsonl");
  EXPECT_FALSE(attribution.empty());
}

TEST_F(PlaythroughTest, TheFirstUpgradesAreTakenForAnAdAndThenBoughtWithMoney) {
  Launch(kFirstSession, kPaidUpgradeFrames);
  // The knife's next level is free for a rewarded ad; the hook's costs 150 of the 270 three payments brought.
  const json game = Saved("DataGame");
  EXPECT_EQ(game.value("KnifeUpgradeProgress", -1), 1) << game;
  EXPECT_EQ(game.value("HookUpgradeProgress", -1), 1) << game;
  EXPECT_EQ(game.value("BagUpgradeProgress", -1), 0) << game;
  EXPECT_EQ(game.value("RodUpgradeProgress", -1), 0) << game;
  EXPECT_EQ(game.value("Money", -1), 120) << game;
  const auto analytics = Events("analytics.jsonl");
  EXPECT_EQ(Count(analytics, "Upgrade_11", {{"Knife", "1"}}), 1);
  EXPECT_EQ(Count(analytics, "Upgrade_11", {{"Hook", "1"}}), 1);
  EXPECT_EQ(Count(analytics, "Upgrade_11"), 2);
  EXPECT_EQ(Count(analytics, "Ads_status_11", {{"ads_type", "rw"}, {"ads_pos", "shop"}}), 1);
}

TEST_F(PlaythroughTest, ASecondLaunchFindsEverythingKept) {
  Launch(kFirstSession, kFirstPaymentFrames);
  const json game = Saved("DataGame");
  const json inventory = Saved("DataInventory");
  const int caught = SavedInt("count_fish_caught");
  const int tutorial = SavedInt("Tutorial");
  const json first_open = Saved("FirstTimeOpen");
  const auto first_events = Events("analytics.jsonl");
  ASSERT_GT(game.value("Money", 0), 50);

  Launch(kRelaunch, kRelaunchFrames);
  EXPECT_EQ(Saved("DataGame"), game);
  EXPECT_EQ(Saved("DataInventory"), inventory);
  EXPECT_EQ(SavedInt("count_fish_caught"), caught);
  EXPECT_EQ(SavedInt("Tutorial"), tutorial);
  EXPECT_EQ(Saved("FirstTimeOpen"), first_open);
  // The event file goes on after the first session's events, which stand as they were.
  const auto analytics = Events("analytics.jsonl");
  ASSERT_GT(analytics.size(), first_events.size());
  EXPECT_TRUE(std::equal(first_events.begin(), first_events.end(), analytics.begin()));
}

}  // namespace
