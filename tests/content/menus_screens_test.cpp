#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "hub_fixture.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "state/data_game_manager.hpp"
#include "ui/claim_menu.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

/// The shipped hub drawn offscreen, to look at the menus as a player sees them and to tap them.
class MenusScreensTest : public HubFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  MenusScreensTest() {
    auto b = std::make_unique<OffscreenBackend>(GetParam().first, GetParam().second);
    backend = b.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
  }

  /// A tap at the centre of the named element, delivered at once.
  void TapOn(const std::string& name) {
    auto* rect = Named(name).GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr) << name;
    const ScreenRect r = rect->GetScreenRect();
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

  /// With TW_MENUS_SHOT_DIR set, keeps the last frame as <dir>/<name>_<width>x<height>.png for a look.
  void Keep(const std::string& name) {
    const char* dir = std::getenv("TW_MENUS_SHOT_DIR");
    if (!dir || !*dir) return;
    std::string error;
    const std::string file = name + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    EXPECT_TRUE(backend->SaveScreenshot(std::filesystem::path(dir) / (file + ".png"), error)) << error;
  }

  OffscreenBackend* backend = nullptr;
};

TEST_P(MenusScreensTest, TheClaimPopupIsWhollyOnScreenAndItsButtonPays) {
  StartHub();
  const float before = DataGameManager::Instance()->GetMoney();
  UIManager::Instance()->EnableClaimMenu(75, ClaimBy::chest);
  Run(0.5);
  for (const char* part : {"Panel", "ClaimButton", "DoubleButton", "Amount"}) EXPECT_TRUE(OnScreen(part)) << part;
  Keep("claim");
  TapOn("ClaimButton");
  Run(1.1);
  Keep("claim_coins");
  Run(1.5);
  EXPECT_FLOAT_EQ(DataGameManager::Instance()->GetMoney() - before, 75);
  EXPECT_FALSE(Shown("ClaimMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);
}

TEST_P(MenusScreensTest, TheHudAndTheSmallPopupsAreWhollyOnScreenAndClose) {
  StartHub();
  UIManager* ui = UIManager::Instance();
  ui->EnableMenu();
  Frames(2);
  for (const char* part : {"MoneyCounter", "FishCounter", "DishCounter", "SettingsButton", "MapButton",
                           "CollectionButton", "ShopButton", "ExitButton"})
    EXPECT_TRUE(OnScreen(part)) << part;
  Keep("hud");

  TapOn("SettingsButton");
  Run(0.5);
  ASSERT_TRUE(Shown("SettingsMenu"));
  EXPECT_EQ(world.TimeScale(), 0.0f);
  Keep("settings");
  TapOn("MusicToggle");
  Frames(2);
  Keep("settings_music_off");
  EXPECT_FALSE(Named("MusicToggle").Children()[1]->ActiveFlag()) << "the on look is gone";
  TapOn("MusicToggle");
  TapOn("ResumeButton");
  Run(0.5);
  EXPECT_FALSE(Shown("SettingsMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);

  TapOn("MapButton");
  Run(0.5);
  ASSERT_TRUE(Shown("MapMenu"));
  TapOn("SailButton");
  Frames(2);
  EXPECT_TRUE(Shown("ComingSoon"));
  Keep("map");
  Run(0.6);
  EXPECT_FALSE(Shown("ComingSoon"));
  TapOn("CloseButton");
  Run(0.5);
  EXPECT_FALSE(Shown("MapMenu"));
  EXPECT_EQ(world.TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, MenusScreensTest, ::testing::Values(std::pair{540, 960}, std::pair{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace tw::test
