#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/sqlite_prefs.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// With every ad filling: Play once the app-open ad has gone (then Play's interstitial), the shop button, the bag's next
// level for money (the shop's ads are still in their cool-down after Play's), the hook tab, the hook's next level for a
// rewarded ad, and the exit back to play.
const fs::path kScript = tw::test::ScriptsDir() / "shop_run.json";

using tw::test::Shot;
const std::vector<Shot> kShots = {{"shop_bag", 1300}, {"shop_hook", 1420}, {"back_to_play", 1900}};

class ShopRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_shop_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString("DataGame", R"({"Money":1000,"First_open":false})");
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
  }

  fs::path dir;
};

TEST_F(ShopRunTest, OneLevelForMoneyAndOneForARewardedAdReachTheStoreAndTheAnalytics) {
  ASSERT_EQ(tw::test::RunScriptedApp(dir, kScript, 1920, kShots, "scripted-fill"), 0);
  const std::string log = tw::test::RunLog(dir);
  for (const char* line : {"Purchase of Basket Successful! | Player Balance: $800",
                           "Purchase of Steel Hook Successful! | Player Balance: $800"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;

  auto store = tw::SqlitePrefs::Open(dir);
  ASSERT_TRUE(store.store) << store.error;
  const std::string game = store.store->GetString("DataGame", "");
  EXPECT_EQ(game.rfind("{\"Money\":800,", 0), 0u) << "only the bag was paid for: " << game;
  EXPECT_NE(game.find("\"BagUpgradeProgress\":1,"), std::string::npos) << game;
  EXPECT_NE(game.find("\"HookUpgradeProgress\":1,"), std::string::npos) << game;
  EXPECT_NE(game.find("\"RodUpgradeProgress\":0,"), std::string::npos) << game;
  EXPECT_NE(game.find("\"KnifeUpgradeProgress\":0,"), std::string::npos) << game;

  // Both levels' upgrade events and the rewarded upgrade's own event; the purchase for money shows no
  // interstitial (Play's is too recent).
  const std::string analytics = tw::test::ReadText(dir / "analytics.jsonl");
  for (const char* event :
       {R"({"event":"Upgrade_11","params":{"Bag":"1"}})", R"({"event":"Upgrade_11","params":{"Hook":"1"}})",
        R"({"event":"Ads_status_11","params":{"internets":"True","ads_type":"rw","ads_pos":"shop"}})"})
    EXPECT_NE(analytics.find(event), std::string::npos) << event << "\n" << analytics;
  EXPECT_EQ(analytics.find(R"("ads_pos":"main_shop_upgrade_button")"), std::string::npos) << analytics;

  for (const Shot& shot : kShots) EXPECT_TRUE(fs::exists(dir / (std::string(shot.name) + ".png"))) << shot.name;
}

}  // namespace
