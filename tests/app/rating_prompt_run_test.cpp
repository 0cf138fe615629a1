#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"
#include "scripted_app.hpp"

namespace {

namespace fs = std::filesystem;

// A later run: the first customer is served and paid as in the feeding run; once the claim has closed, the rating
// prompt is up with every star lit, Submit leads to the review dialog and its Close returns to the hub.
const fs::path kScript = tw::test::ScriptsDir() / "rating_prompt.json";

using tw::test::Shot;
const Shot kShots[] = {{"prompt", 1350}, {"review", 1440}, {"back_in_hub", 1600}};

// Whether a pixel is the gold of a lit star.
bool Gold(unsigned rgb) { return (rgb >> 16) > 0xc0 && ((rgb >> 8) & 0xff) > 0x90 && (rgb & 0xff) < 0x90; }

class RatingPromptRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tw_rating_prompt_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto store = tw::SqlitePrefs::Open(dir);
    ASSERT_TRUE(store.store) << store.error;
    store.store->SetString("DataGame", R"({"First_open":false})");
    store.store->SetString("DataInventory",
                           R"({"unscaledFish":[],"scaledFish":[{"fish_name":"Sardine","value":40.9},)"
                           R"({"fish_name":"Sardine","value":200},{"fish_name":"Tuna","value":500}]})");
  }
  void TearDown() override {
    if (!::testing::Test::HasFailure()) fs::remove_all(dir);
  }

  fs::path dir;
};

TEST_F(RatingPromptRunTest, AfterTheFirstPaymentOfALaterRunThePromptLeadsToTheReview) {
  ASSERT_EQ(tw::test::RunScriptedApp(dir, kScript, 1620, kShots), 0);
  const std::string log = tw::test::RunLog(dir);
  // The review could be used, so the store page stayed closed.
  EXPECT_EQ(log.find("link opened"), std::string::npos) << log;

  auto store = tw::SqlitePrefs::Open(dir);
  ASSERT_TRUE(store.store) << store.error;
  EXPECT_EQ(store.store->GetInt("Rated", 0), 1);

  SDL_Surface* prompt = IMG_Load((dir / "prompt.png").string().c_str());
  SDL_Surface* review = IMG_Load((dir / "review.png").string().c_str());
  SDL_Surface* hub = IMG_Load((dir / "back_in_hub.png").string().c_str());
  ASSERT_TRUE(prompt && review && hub);
  // The prompt's five stars are lit, and the last one is whole on the panel.
  for (int x : {129, 199, 270, 340, 410}) EXPECT_TRUE(Gold(tw::test::Pixel(prompt, x, 455))) << x;
  // The dialog shows its own row, between the prompt's stars.
  EXPECT_TRUE(Gold(tw::test::Pixel(review, 146, 455)));
  EXPECT_FALSE(Gold(tw::test::Pixel(prompt, 165, 455)));
  // Both have gone once the dialog is closed.
  int gold = 0;
  for (int x = 100; x < 440; x += 5) gold += Gold(tw::test::Pixel(hub, x, 455));
  EXPECT_LT(gold, 10);
  SDL_FreeSurface(prompt);
  SDL_FreeSurface(review);
  SDL_FreeSurface(hub);
}

}  // namespace
