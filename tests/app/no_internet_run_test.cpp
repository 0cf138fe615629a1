#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// The title's Play pressed on a machine without a network: the no-internet overlay covers the harbour and takes
// the press.
const fs::path kScript = tw::test::ScriptsDir() / "hub_walk.json";

using tw::test::Shot;

constexpr Shot kShots[] = {{"offline", 600}};

class NoInternetRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_no_internet_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ::setenv("TW_OFFLINE", "1", 1);
  }
  void TearDown() override {
    ::unsetenv("TW_OFFLINE");
    fs::remove_all(dir);
  }

  fs::path dir;
};

unsigned Channel(unsigned rgb, int shift) { return (rgb >> shift) & 0xffu; }

TEST_F(NoInternetRunTest, TheOfflineSwitchBringsTheOverlayOverTheHubAndItTakesThePlayPress) {
  ASSERT_EQ(tw::test::RunScriptedApp(dir, kScript, 620, kShots), 0);
  SDL_Surface* image = IMG_Load((dir / "offline.png").string().c_str());
  ASSERT_NE(image, nullptr);
  // The sea at the bottom edge lies under the overlay's dark sheet; its title is light text in the middle.
  const unsigned sheet = tw::test::Pixel(image, 10, 950);
  EXPECT_LT(Channel(sheet, 16), 0x30u) << std::hex << sheet;
  EXPECT_LT(Channel(sheet, 8), 0x50u) << std::hex << sheet;
  EXPECT_LT(Channel(sheet, 0), 0x70u) << std::hex << sheet;
  SDL_FreeSurface(image);
  // Play never reached the title: the game never asked for its forced ad.
  EXPECT_EQ(tw::test::ReadText(dir / "analytics.jsonl").find("main_play_button"), std::string::npos);
}

}  // namespace
