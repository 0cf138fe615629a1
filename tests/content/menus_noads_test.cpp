#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/ads_manager.hpp"
#include "hub_fixture.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/services/reachability.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

/// A network that the test switches on and off.
class SwitchedNetwork : public Reachability {
 public:
  NetworkReachability Status() const override {
    return online ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
  }
  bool online = true;
};

/// The shipped hub drawn offscreen with a network the test switches, to look at the ad-free offer and the
/// no-internet overlay as a player sees them and to tap them.
class MenusNoAdsTest : public HubFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  MenusNoAdsTest() {
    auto b = std::make_unique<OffscreenBackend>(GetParam().first, GetParam().second);
    backend = b.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
    world.Services().Provide<Reachability>(network);
  }

  /// A tap at the centre of the named element, delivered at once.
  void TapOn(const std::string& name) {
    const ScreenRect r = Named(name).GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 at{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
    auto& input = world.EnsureSystem<InputSystem>();
    input.Apply(world, InputEvent{InputEvent::Type::PointerDown, at, {}});
    input.Apply(world, InputEvent{InputEvent::Type::PointerUp, at, {}});
  }

  /// Whether the named element lies wholly inside the window.
  bool OnScreen(const std::string& name) {
    const ScreenRect r = Named(name).GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 size = backend->PixelSize();
    return r.min.x >= 0 && r.min.y >= 0 && r.max.x <= size.x && r.max.y <= size.y;
  }

  /// Whether the named element covers the whole window.
  bool CoversScreen(const std::string& name) {
    const ScreenRect r = Named(name).GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 size = backend->PixelSize();
    return r.min.x <= 0 && r.min.y <= 0 && r.max.x >= size.x && r.max.y >= size.y;
  }

  bool Usable(const std::string& name) { return Named(name).GetComponent<Button>()->IsInteractable(); }

  /// With TW_MENUS_SHOT_DIR set, keeps the last frame as <dir>/<name>_<width>x<height>.png for a look.
  void Keep(const std::string& name) {
    const char* dir = std::getenv("TW_MENUS_SHOT_DIR");
    if (!dir || !*dir) return;
    std::string error;
    const std::string file = name + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    EXPECT_TRUE(backend->SaveScreenshot(std::filesystem::path(dir) / (file + ".png"), error)) << error;
  }

  OffscreenBackend* backend = nullptr;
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
  auto* ads = world.CreateNode("Ads")->AddComponent<AdsManager>([] { return 1000.0; });
  ads->active_ads_break = true;
  network->online = false;
  Frames(3);
  EXPECT_FALSE(Shown("NoInternet")) << "an ad break holds the screen";
  ads->active_ads_break = false;
  Frames(1);
  ASSERT_TRUE(Shown("NoInternet"));
  EXPECT_EQ(world.TimeScale(), 0.0f);
  EXPECT_TRUE(CoversScreen("NoInternet"));
  for (const char* part : {"NoInternetIcon", "NoInternetTitle", "NoInternetHint", "NoInternetHint2"})
    EXPECT_TRUE(OnScreen(part)) << part;
  Keep("no_internet");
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

INSTANTIATE_TEST_SUITE_P(Windows, MenusNoAdsTest, ::testing::Values(std::pair{540, 960}, std::pair{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace tw::test
