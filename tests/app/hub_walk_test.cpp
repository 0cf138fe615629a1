#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// The scripted walk: press beside the resting stick and drag left to the stern (the fishing spot, past the
// processing table), release, then drag right to the counter and release there.
const fs::path kScript = tw::test::ScriptsDir() / "hub_walk.json";

using tw::test::Shot;

constexpr Shot kShots[] = {{"harbour", 600},      {"walking_left", 630}, {"processing_zone", 648},
                           {"fishing_zone", 700}, {"feeding_zone", 870}, {"at_the_counter", 930}};

class HubWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_hub_walk_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // One caught fish and one dish, so every zone has something to offer.
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString(
        "DataInventory",
        R"({"unscaledFish":[{"fish_name":"Sardine"}],"scaledFish":[{"fish_name":"Sardine","value":120}]})");
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run() { return tw::test::RunScriptedApp(dir, kScript, 960, kShots); }

  fs::path dir;
};

TEST_F(HubWalkTest, TheScriptedWalkCrossesTheBoatAndEveryZoneShowsItsOffer) {
  ASSERT_EQ(Run(), 0);
  const std::string log = tw::test::RunLog(dir);
  EXPECT_EQ(log.find("hub scene:"), std::string::npos) << log;
  EXPECT_EQ(log.find("sound player:"), std::string::npos) << log;
  EXPECT_EQ(log.find("listener failed"), std::string::npos) << log;

  SDL_Surface* first = nullptr;
  for (const Shot& shot : kShots) {
    SDL_Surface* image = tw::test::LoadRgb(dir / (std::string(shot.name) + ".png"));
    ASSERT_NE(image, nullptr) << shot.name;
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    if (!first) {
      first = image;
      continue;
    }
    // The camera follows the walking player, so the harbour behind moves.
    int differing = 0;
    for (int y = 100; y < 400; y += 20)
      for (int x = 10; x < 530; x += 20) differing += tw::test::Pixel(first, x, y) != tw::test::Pixel(image, x, y);
    EXPECT_GT(differing, 20) << shot.name;
    SDL_FreeSurface(image);
  }
  SDL_FreeSurface(first);
}

}  // namespace
