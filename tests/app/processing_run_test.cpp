/*
 * Plays a whole fish-processing run in the built app as a separate headless process, then judges
 * it by what it left on disk: the log, the stored inventory and the screenshots. The fixture seeds
 * the store before the app starts, and the test reopens it only after the app has exited. Both
 * sides meet in one directory, which is emptied before each test and removed after it.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// The scripted run: walk to the processing table with one caught sardine, process it, scrape every scale with
// slow strokes, stop the marker in the ripe zone and take the dish back to the boat.
const fs::path kScript = tw::test::ScriptsDir() / "processing_run.json";

using tw::test::Shot;
// The frames follow the timing of the input script, so a change there may need new numbers here.
// They must stay below the 1700 frames that Run() asks for, and their order matters because each
// picture is compared with the one before.
constexpr Shot kShots[] = {{"fish_on_the_board", 800},
                           {"scales_flying", 900},
                           {"cooking_bar", 1345},
                           {"confirm_panel", 1570},
                           {"back_at_the_boat", 1690}};

class ProcessingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's directories.
    dir = fs::temp_directory_path() / ("tw_processing_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto store = tw::SqlitePrefs::Open(dir);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the app isn't started on an
    // unseeded store.
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString("DataInventory", R"({"unscaledFish":[{"fish_name":"Sardine"}],"scaledFish":[]})");
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run() { return tw::test::RunScriptedApp(dir, kScript, 1700, kShots); }

  std::string Log() { return tw::test::RunLog(dir); }

  /// How many of a screenshot's sampled pixels differ from another's.
  static int Differing(SDL_Surface* a, SDL_Surface* b) {
    // After conversion each pixel takes four bytes whatever format the PNG was loaded in, which is
    // what makes the `x * 4` offset valid. The mask below drops the unused top byte, so only
    // colour counts.
    SDL_Surface* ra = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGB888, 0);
    SDL_Surface* rb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGB888, 0);
    int differing = 0;
    // The grid comes from the first picture alone, so the second must be at least as large. At
    // 540x960 it is 27 columns by 47 rows, 1269 samples.
    for (int y = 20; y < ra->h; y += 20)
      for (int x = 10; x < ra->w; x += 20) {
        const auto* pa = static_cast<const unsigned char*>(ra->pixels) + y * ra->pitch + x * 4;
        const auto* pb = static_cast<const unsigned char*>(rb->pixels) + y * rb->pitch + x * 4;
        differing += (*reinterpret_cast<const unsigned*>(pa) & 0xffffffu) !=
                     (*reinterpret_cast<const unsigned*>(pb) & 0xffffffu);
      }
    SDL_FreeSurface(ra);
    SDL_FreeSurface(rb);
    return differing;
  }

  fs::path dir;
};

TEST_F(ProcessingRunTest, ACaughtFishBecomesOneDishWorthItsScales) {
  ASSERT_EQ(Run(), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("All scales removed, fish is done."), std::string::npos) << log;
  EXPECT_NE(log.find("unscaledFish fish count after: 0"), std::string::npos) << log;
  EXPECT_EQ(log.find("processing scene:"), std::string::npos) << log;
  EXPECT_EQ(log.find("listener failed"), std::string::npos) << log;

  auto store = tw::SqlitePrefs::Open(dir);
  ASSERT_TRUE(store.store) << store.error;
  // The sardine's 26 scales are worth 1 each; slow strokes break none.
  EXPECT_EQ(store.store->GetString("DataInventory", ""),
            R"({"unscaledFish":[],"scaledFish":[{"fish_name":"Sardine","value":26}]})");

  // Holds the preceding picture for one more round. It is freed once compared, and the last one
  // after the loop, so five shots give four comparisons.
  SDL_Surface* previous = nullptr;
  for (const Shot& shot : kShots) {
    SDL_Surface* image = IMG_Load((dir / (std::string(shot.name) + ".png")).string().c_str());
    ASSERT_NE(image, nullptr) << shot.name;
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
    if (previous) {
      EXPECT_GT(Differing(previous, image), 10) << shot.name;
      SDL_FreeSurface(previous);
    }
    previous = image;
  }
  SDL_FreeSurface(previous);
}

}  // namespace
