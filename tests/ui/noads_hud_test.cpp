/*
 * Puts the HUD and the ad-free offer on the menus' hub and checks how the panel switcher drives
 * them. The constructor wires both components into the switcher and runs one frame before a test
 * body starts. From there one test steps the switcher through play states and reads the buttons
 * back, while the other presses the HUD button and follows the offer through pause, close and
 * resume.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "menus_fixture.hpp"
#include "ui/in_game_button.hpp"
#include "ui/noads/ui_no_ads_manager.hpp"

namespace tw::test {
namespace {

/// The HUD with its five buttons over the menus' hub, and the ad-free offer it opens.
class NoAdsHudTest : public MenusFixture {
 protected:
  NoAdsHudTest() {
    Node* root = world.CreateNode("HUD", canvas);
    Rect(*root);
    hud = root->AddComponent<InGameButton>();
    for (Handle<Button>* field :
         {&hud->shopButton, &hud->collectionButton, &hud->mapButton, &hud->pauseButton, &hud->noAdsButton}) {
      Node* node = world.CreateNode("Button", root);
      Rect(*node);
      *field = Handle<Button>(node->AddComponent<Button>());
    }
    ui->in_game_button = Handle<InGameButton>(hud);
    offer = Bare<UINoAdsManager>("NoAdsMenu");
    ui->ui_no_ads_manager = Handle<UINoAdsManager>(offer);
    Frames(1);
  }

  // Reads the buttons in the order the constructor wired them, with the no-ads button last.
  std::vector<bool> Usable() const {
    std::vector<bool> out;
    for (const Handle<Button>& b :
         {hud->shopButton, hud->collectionButton, hud->mapButton, hud->pauseButton, hud->noAdsButton})
      out.push_back(b.Get()->Interactable());
    return out;
  }

  InGameButton* hud = nullptr;
  UINoAdsManager* offer = nullptr;
};

TEST_F(NoAdsHudTest, TheNoAdsButtonIsUsableExactlyWhenThePopupButtonsAre) {
  struct Step {
    const char* what;
    std::function<void(UIManager&)> run;
    bool usable;
  };
  const Step steps[] = {
      {"before play", [](UIManager&) {}, false},
      {"play starts", [](UIManager& ui) { ui.EnableMenu(); }, true},
      {"the launcher leaves Idle", [](UIManager& ui) { ui.DisableFishingButton(); }, false},
      {"a frame while Firing", [](UIManager& ui) { ui.DisableFishingButton(); }, false},
      {"the launcher is Idle again", [](UIManager& ui) { ui.EnableFishingButton(); }, true},
  };
  // The steps share one switcher, so each starts from the state the step before it left, and their
  // order matters. Comparing with five equal flags fails as soon as a single button differs from
  // the others.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.run(*ui);
    EXPECT_EQ(Usable(), std::vector<bool>(5, s.usable));
  }
}

TEST_F(NoAdsHudTest, PressingItOpensTheOfferWithNoForcedAdAndDecliningResumes) {
  max->fa = 0.01;  // an interstitial is ready, and still none comes first
  ui->EnableMenu();
  hud->OnNoAdsButton();
  // The extra 0.05 s carries the run past the end of the opening animation.
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_TRUE(max->shown.empty());
  EXPECT_FALSE(ads->Active_ads_break());
  EXPECT_TRUE(offer->obj_main.Get()->ActiveFlag());
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(game->is_pause);
  offer->CloseBtn();
  Run(popup_animation::kSeconds + 0.05);
  EXPECT_FALSE(offer->obj_main.Get()->ActiveFlag());
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(game->is_pause);
}

}  // namespace
}  // namespace tw::test
