/*
 * Taps through the ad-free offer and the no-internet overlay in the drawn hub, in two window
 * sizes. A network switch shared with the world decides whether the game is online, and the time
 * scale shows whether a popup holds the game. Both tests also tap things that lie beneath a popup,
 * to prove that the upper layer takes the press.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ads_manager.hpp"
#include "fixtures/switched_network.hpp"
#include "menus_screen_fixture.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

/// The shipped hub drawn offscreen with a network the test switches, to look at the ad-free offer and the
/// no-internet overlay as a player sees them and to tap them.
class MenusNoAdsTest : public MenusScreenFixture {
 protected:
  // The network goes in before a test starts the hub, so the scene finds it from its first frame.
  // The member is already built here, because its initializer runs before the constructor body.
  MenusNoAdsTest() { world.Services().Provide<Reachability>(network); }

  /// Whether the named element covers the whole window.
  bool CoversScreen(const std::string& name) {
    const ScreenRect r = Named(name).GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 size = backend->PixelSize();
    return r.min.x <= 0 && r.min.y <= 0 && r.max.x >= size.x && r.max.y >= size.y;
  }

  bool Usable(const std::string& name) { return Named(name).GetComponent<Button>()->IsInteractable(); }

  // Held by the test and by the world's services alike, so setting online here changes what the
  // game sees without providing the service again.
  std::shared_ptr<SwitchedNetwork> network = std::make_shared<SwitchedNetwork>();
};

TEST_P(MenusNoAdsTest, TheHudOpensTheWhollyVisibleOfferWhileIdleAndNotWhileItsButtonsAreLocked) {
  StartHub();
  UIManager::Instance()->EnableMenu();
  Frames(2);
  EXPECT_TRUE(OnScreen("NoAdsButton"));
  EXPECT_TRUE(Usable("NoAdsButton"));

  // What the launcher asks of the switcher when it leaves Idle and on every frame while Firing.
  UIManager::Instance()->DisableFishingButton();
  Frames(2);
  EXPECT_FALSE(Usable("NoAdsButton"));
  // The button is still drawn while locked, so the tap lands on it and must be ignored.
  TapOn("NoAdsButton");
  Run(0.5);
  EXPECT_FALSE(Shown("NoAdsMenu"));
  UIManager::Instance()->EnableFishingButton();
  Frames(2);
  EXPECT_TRUE(Usable("NoAdsButton"));

  TapOn("NoAdsButton");
  Run(0.5);
  ASSERT_TRUE(Shown("NoAdsMenu"));
  EXPECT_EQ(world.TimeScale(), 0.0f);
  for (const char* part : {"OfferIcon", "OfferMinutes", "OfferUnit", "OfferHint", "AcceptButton", "DeclineButton"})
    EXPECT_TRUE(OnScreen(part)) << part;
  EXPECT_EQ(Named("OfferMinutes").GetComponent<Text>()->text, "8");
  Keep("noads_offer");
  TapOn("SettingsButton");
  Run(0.5);
  EXPECT_FALSE(Shown("SettingsMenu")) << "the offer's backdrop takes the tap";
  TapOn("DeclineButton");
  Run(0.5);
  EXPECT_FALSE(Shown("NoAdsMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);
}

TEST_P(MenusNoAdsTest, TheOverlayCoversTheScreenWhileOfflineAndKeepsOutOfAnAdBreak) {
  StartHub();
  UIManager::Instance()->EnableMenu();
  Frames(2);
  // The clock handed to the manager stands still at 1000, so the test does not depend on time
  // passing for it; the ad break is set by hand.
  auto* ads = world.CreateNode("Ads")->AddComponent<AdsManager>([] { return 1000.0; });
  ads->active_ads_break = true;
  network->online = false;
  Frames(3);
  EXPECT_FALSE(Shown("NoInternet")) << "an ad break holds the screen";
  // The network has been offline since before this point. Ending the break must bring the overlay
  // up in the next frame, without a new change of the connection.
  ads->active_ads_break = false;
  Frames(1);
  ASSERT_TRUE(Shown("NoInternet"));
  EXPECT_EQ(world.TimeScale(), 0.0f);
  EXPECT_TRUE(CoversScreen("NoInternet"));
  for (const char* part : {"NoInternetIcon", "NoInternetTitle", "NoInternetHint", "NoInternetHint2"})
    EXPECT_TRUE(OnScreen(part)) << part;
  Keep("no_internet");
  // Aims at a button that worked before the overlay came. It must do nothing now, and the check
  // after the connection returns makes sure the press was not kept for later.
  TapOn("NoAdsButton");
  Run(0.5);
  EXPECT_FALSE(Shown("NoAdsMenu")) << "nothing beneath the overlay takes a tap";

  network->online = true;
  Frames(1);
  EXPECT_FALSE(Shown("NoInternet"));
  EXPECT_EQ(world.TimeScale(), 1.0f);
  Run(0.5);
  EXPECT_FALSE(Shown("NoAdsMenu")) << "no press was waiting for the game to run";
}

INSTANTIATE_TEST_SUITE_P(Windows, MenusNoAdsTest, MenusWindows(), MenusWindowName);

}  // namespace
}  // namespace tw::test
