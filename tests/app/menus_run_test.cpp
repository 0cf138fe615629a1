#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/sqlite_prefs.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// Both scripts, with every ad filling, from a save with money and three seen species (the first collection milestone
// reached): Play, then from the HUD the settings and their close, the map and its close, the collection where the first
// chest is claimed and doubled for a rewarded ad, its close, the shop with the bag's next level for money and the
// hook's for a rewarded ad, its exit, and the ad-free offer accepted for a rewarded ad. Every forced ad after Play's
// falls in its cool-down, so nothing covers a tap. The HUD hangs from the top right corner and the popups sit in the
// middle, so a wide window has a script of its own with the same steps at the same times.

// Every screen and popup of the run, from the title to the HUD after the offer.
const std::vector<tw::test::Shot> kShots = {{"title", 720},
                                            {"hud", 1200},
                                            {"settings", 1350},
                                            {"settings_closed", 1440},
                                            {"map", 1710},
                                            {"collection_opening", 1980},
                                            {"collection", 2130},
                                            {"claim", 2220},
                                            {"claim_rewarded_ad", 2280},
                                            {"claim_coins", 2490},
                                            {"collection_claimed", 2640},
                                            {"collection_closed", 2820},
                                            {"shop_bag", 3090},
                                            {"shop_bag_bought", 3240},
                                            {"shop_hook", 3300},
                                            {"shop_rewarded_ad", 3360},
                                            {"shop_hook_bought", 3600},
                                            {"shop_closed", 3750},
                                            {"no_ads", 4020},
                                            {"no_ads_accepted", 4320}};

class MenusRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_menus_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString("DataGame", R"({"Money":1000,"First_open":false,)"
                                       R"("Dic_collect_fish":{"Sardine":true,"Anchovy":true,"Mackerel":true}})");
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
  }

  // The run of `script` in a window of `window`, and what it must leave in the store, the log and the analytics.
  void RunAndCheck(const std::string& window, const std::string& script);

  fs::path dir;
};

void MenusRunTest::RunAndCheck(const std::string& window, const std::string& script) {
  ASSERT_EQ(tw::test::RunScriptedApp(dir, tw::test::ScriptsDir() / script, 4380, kShots, "scripted-fill",
                                     "--window " + window),
            0);
  // The doubled chest was paid before the shop: 1000 + 2 x 100, then the bag's 200.
  const std::string log = tw::test::RunLog(dir);
  for (const char* line : {"Purchase of Basket Successful! | Player Balance: $1000",
                           "Purchase of Steel Hook Successful! | Player Balance: $1000"})
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;

  auto store = tw::SqlitePrefs::Open(dir);
  ASSERT_TRUE(store.store) << store.error;
  const std::string game = store.store->GetString("DataGame", "");
  EXPECT_EQ(game.rfind("{\"Money\":1000,", 0), 0u) << game;
  for (const char* level : {"\"BagUpgradeProgress\":1,", "\"HookUpgradeProgress\":1,", "\"RodUpgradeProgress\":0,",
                            "\"KnifeUpgradeProgress\":0,", "\"List_star_collected\":[true,false,false,false,false]"})
    EXPECT_NE(game.find(level), std::string::npos) << level << "\n" << game;
  // The accepted offer opened its first window and shortened the next one.
  EXPECT_EQ(store.store->GetFloat("time_noads", 0), 5);

  // Play's interstitial is the only one; the settings and the collection log their buttons, and each rewarded ad
  // its own place.
  const std::string analytics = tw::test::ReadText(dir / "analytics.jsonl");
  for (const char* event :
       {R"({"event":"Ads_status_11","params":{"internets":"True","ads_type":"inter","ads_pos":"main_play_button"}})",
        R"({"event":"Button_11","params":{"button":"pause"}})",
        R"({"event":"Button_11","params":{"button":"collector"}})",
        R"({"event":"Ads_status_11","params":{"internets":"True","ads_type":"rw","ads_pos":"claim"}})",
        R"({"event":"Upgrade_11","params":{"Bag":"1"}})", R"({"event":"Upgrade_11","params":{"Hook":"1"}})",
        R"({"event":"Ads_status_11","params":{"internets":"True","ads_type":"rw","ads_pos":"shop"}})",
        R"({"event":"Ads_status_11","params":{"internets":"True","ads_type":"rw","ads_pos":"no_ads"}})"})
    EXPECT_NE(analytics.find(event), std::string::npos) << event << "\n" << analytics;

  for (const tw::test::Shot& shot : kShots)
    EXPECT_TRUE(fs::exists(dir / (std::string(shot.name) + ".png"))) << shot.name;
}

TEST_F(MenusRunTest, OnAPhoneScreenEveryHudPopupOpensAndClosesAndThePurchasesAndTheClaimAreStored) {
  RunAndCheck("540x960", "menus_run.json");
}

TEST_F(MenusRunTest, OnAWideWindowEveryHudPopupOpensAndClosesAndThePurchasesAndTheClaimAreStored) {
  RunAndCheck("1600x900", "menus_run_wide.json");
}

}  // namespace
