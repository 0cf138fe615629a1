/*
 * Checks the rating settings file and the prompt that uses it. The first tests load settings from
 * disk and look at the value or at the error text; the last walks through the loading, hub and
 * processing scenes, where one controller made by the loading scene must survive and offer its
 * prompt a single time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "content/game_state_content.hpp"
#include "content/menus_rating_settings.hpp"
#include "content/menus_screens.hpp"
#include "content/player_services_content.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/services/sim/in_app_review_sim.hpp"
#include "services/rate_ctrl.hpp"
#include "state/state_fixture.hpp"
#include "ui/rating/ui_rating_manager.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

class RatingContentTest : public WorldFixture {
 protected:
  // Provides the simulated review service before any scene is loaded, so the rating code never
  // runs in these tests without one.
  RatingContentTest() { review = ProvideSimReview(world); }

  std::shared_ptr<SimInAppReview> review;
};

TEST_F(RatingContentTest, TheShippedSettingsHoldTheStorePage) {
  const auto loaded = content::LoadRatingSettings(content::RatingSettingsPath(content::DefaultAssetsDir()));
  ASSERT_TRUE(loaded.settings) << loaded.error;
  EXPECT_EQ(loaded.settings->storeUrl, "market://details?id=brine.angling.tidewharf");
}

TEST_F(RatingContentTest, ABadStoreLinkIsAnErrorNamingTheFileAndTheKey) {
  ScratchDir dir;
  const auto file = dir.Path() / "rating.json";
  for (const char* text : {R"({"storeUrl":""})", R"({"storeUrl":"market://x; rm -rf ~"})", R"({"storeUrl":"--help"})",
                           R"({"storeUrl":"https://a.b/\u0007"})"}) {
    SCOPED_TRACE(text);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // loader reads a complete file. Opening it also empties what the case before wrote.
    std::ofstream(file) << text;
    const auto loaded = content::LoadRatingSettings(file);
    EXPECT_FALSE(loaded.settings);
    EXPECT_NE(loaded.error.find(file.string()), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("storeUrl"), std::string::npos) << loaded.error;
  }
  const auto missing = content::LoadRatingSettings(dir.Path() / "absent.json");
  EXPECT_FALSE(missing.settings);
  EXPECT_NE(missing.error.find("absent.json"), std::string::npos) << missing.error;
}

// The controller comes with the loading scene only: every return to the hub finds the one of the run, so the
// prompt it arms is offered once per run.
TEST_F(RatingContentTest, ColdStartThenHubProcessingHubKeepsOneControllerAndOnePrompt) {
  world.Scenes().Register(0, "0_Loading", [](World& w) { content::PlacePlayerServices(w); });
  // Builds just the switcher and the rating menu instead of the full hub. The menu is made anew on
  // each visit, so an active menu later in the loop means a new offer and not one left open.
  world.Scenes().Register(1, "1_Hub World", [](World& w) {
    auto* switcher = w.CreateNode("UIManager")->AddComponent<UIManager>();
    content::PlaceRatingMenu(w, *switcher);
  });
  world.Scenes().Register(2, "2_Processing", [](World&) {});
  ASSERT_TRUE(world.LoadSceneNow(0));
  Frames(2);
  int prompts = 0;
  // Three hub visits with processing in between. A controller made again by the hub, or one that
  // armed its prompt again, would raise the counts checked below.
  for (int scene : {1, 2, 1, 2, 1}) {
    ASSERT_TRUE(world.LoadScene(scene));
    Frames(2);
    EXPECT_EQ(world.FindComponents<RateCtrl>().size(), 1u);
    if (scene != 1) continue;
    UIManager* ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->ActiveUIAfterFeeding();
    // The prompt is looked for some frames after the request and not at once, which leaves it time
    // to open.
    Frames(30);
    if (ui->ui_rating_manager.Get()->obj_main.Get()->ActiveFlag()) {
      ++prompts;
      ui->DeactiveRating();
      Frames(30);
    }
  }
  EXPECT_EQ(prompts, 1);
  EXPECT_EQ(RateCtrl::Instance()->store_url, "market://details?id=brine.angling.tidewharf");
}

}  // namespace
}  // namespace tw::test
