#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// From a fresh data directory: press Play, walk to the stern, launch, steer the hook down into the sardines' band
// and right along it until one is caught, turn up out of the flock, and let the hook come home when the rod's dive
// time is up.
const fs::path kScript = tw::test::ScriptsDir() / "fishing_run.json";

using tw::test::Shot;

// The hook and its trail among the flock; the catch with its blood and sparkle bursts; the line on the way back;
// the player again once the hook is home.
constexpr Shot kShots[] = {{"diving", 860}, {"catch", 1145}, {"line_home", 1300}, {"home", 1580}};

class FishingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_fishing_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run() { return tw::test::RunScriptedApp(dir, kScript, 1600, kShots); }

  fs::path dir;
};

TEST_F(FishingRunTest, AScriptedDiveCatchesAFishAndBringsTheHookHome) {
  ASSERT_EQ(Run(), 0);
  const std::string log = tw::test::ReadText(dir / "tidewharf.log");
  EXPECT_NE(log.find("hook spawn"), std::string::npos) << log;
  EXPECT_NE(log.find("Hit a fish"), std::string::npos) << log;
  EXPECT_EQ(log.find("could not find"), std::string::npos) << log;
  EXPECT_EQ(log.find("sea:"), std::string::npos) << log;

  auto store = tw::SqlitePrefs::Open(dir);
  ASSERT_TRUE(store.store) << store.error;
  EXPECT_EQ(store.store->GetInt("count_fish_caught", 0), 1);
  EXPECT_NE(store.store->GetString("DataInventory", "").find("\"fish_name\":\"Sardine\""), std::string::npos)
      << store.store->GetString("DataInventory", "");
  const std::string analytics = tw::test::ReadText(dir / "analytics.jsonl");
  EXPECT_NE(analytics.find(R"({"event":"Fishing_11","params":{"fish":"1"}})"), std::string::npos) << analytics;

  for (const Shot& shot : kShots) {
    SDL_Surface* image = IMG_Load((dir / (std::string(shot.name) + ".png")).string().c_str());
    ASSERT_NE(image, nullptr) << shot.name;
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    SDL_FreeSurface(image);
  }
}

}  // namespace
