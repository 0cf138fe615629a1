#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"

namespace {

namespace fs = std::filesystem;

// The scripted run: walk to the processing table with one caught sardine, process it, scrape every scale with
// slow strokes, stop the marker in the ripe zone and take the dish back to the boat.
const fs::path kScript = fs::path(TW_APP_GOLDEN_DIR).parent_path() / "scripts" / "processing_run.json";

struct Shot {
  const char* name;
  int frame;
};
constexpr Shot kShots[] = {{"fish_on_the_board", 800},
                           {"scales_flying", 900},
                           {"cooking_bar", 1345},
                           {"confirm_panel", 1570},
                           {"back_at_the_boat", 1690}};

class ProcessingRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_processing_run_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString("DataInventory", R"({"unscaledFish":[{"fish_name":"Sardine"}],"scaledFish":[]})");
  }
  void TearDown() override { fs::remove_all(dir); }

  int Run() {
    std::string cmd = "'" + std::string(TW_APP_BINARY) + "' --headless --frames 1700 --ads no-fill --data-dir '" +
                      dir.string() + "' --input-script '" + kScript.string() + "'";
    for (const Shot& shot : kShots)
      cmd += " --screenshot '" + (dir / (std::string(shot.name) + ".png")).string() + "@" + std::to_string(shot.frame) +
             "'";
    cmd += " > '" + (dir / "out.txt").string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Log() {
    std::ifstream file(dir / "tidewharf.log");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  /// How many of a screenshot's sampled pixels differ from another's.
  static int Differing(SDL_Surface* a, SDL_Surface* b) {
    SDL_Surface* ra = SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_RGB888, 0);
    SDL_Surface* rb = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_RGB888, 0);
    int differing = 0;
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
