#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/game_state_content.hpp"
#include "hub_fixture.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/input/input_system.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "state/data_game_manager.hpp"
#include "ui/collection/collection_menu.hpp"
#include "ui/popup_animation.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

/// The shipped hub drawn offscreen with the collection open over it.
class CollectionScreenTest : public HubFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  static constexpr double kSequence =
      popup_animation::kSeconds + CollectionMenu::kRevealWaitSeconds + CollectionMenu::kCountUpSeconds + 0.1;
  // Every frame is drawn in software, so the waits go by in long frames; the tweens still end exactly.
  static constexpr double kLongFrame = 0.1;

  void Wait(double seconds) { Run(seconds, kLongFrame); }

  CollectionScreenTest() {
    auto b = std::make_unique<OffscreenBackend>(GetParam().first, GetParam().second);
    backend = b.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
  }

  CollectionMenu& Menu() { return *UIManager::Instance()->collection_menu.Get(); }

  void Tap(const std::string& name) {
    const ScreenRect r = Named(name).GetComponent<RectTransform>()->GetScreenRect();
    const Vec2 at{(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
    auto& input = world.EnsureSystem<InputSystem>();
    input.Apply(world, InputEvent{InputEvent::Type::PointerDown, at, {}});
    input.Apply(world, InputEvent{InputEvent::Type::PointerUp, at, {}});
  }

  bool Inside(const Node& node) {
    const ScreenRect r = node.GetComponent<RectTransform>()->GetScreenRect();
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

TEST_P(CollectionScreenTest, TheShippedDataFillsTheScreenWithoutWorkarounds) {
  StartHub();
  UIManager::Instance()->EnableMenu();
  Frames(2);
  Tap("CollectionButton");
  Wait(kSequence);
  ASSERT_TRUE(Shown("CollectionPopup"));
  Keep("collection_empty");
  for (const char* part : {"Panel", "StarBar", "StarCount", "Grid"}) EXPECT_TRUE(Inside(Named(part))) << part;
  Tap("CloseButton");
  Wait(popup_animation::kSeconds + 0.1);
  EXPECT_FALSE(Shown("CollectionPopup"));

  DataGameManager& game = *DataGameManager::Instance();
  const auto& fish = game.BaseFishItems();
  for (size_t i = 0; i < fish.size(); ++i)
    if (i % 3 != 1) game.AddFishInCollection(fish[i]->displayName);
  Wait(0.3);
  Keep("collection_notice");
  EXPECT_TRUE(Shown("NewFishBadge"));
  UIManager::Instance()->EnableCollectionMenu();
  Wait(kSequence);
  Keep("collection_some_fish");

  Menu().TestAddCollectionFish();
  UIManager::Instance()->DisableCollectionMenu();
  Wait(popup_animation::kSeconds + 0.1);
  UIManager::Instance()->EnableCollectionMenu();
  Wait(kSequence);
  Named("Content").GetComponent<RectTransform>()->anchor_offset.y = 0;
  Frames(1);
  Keep("collection_claimable");
  EXPECT_EQ(log.Count(LogLevel::Error, CollectionMenu::kDataFault), 0);
  ASSERT_EQ(Menu().list_item_ui_chest.size(), game.BaseDataRewardCollections().size());
  float previous = -1;
  for (const auto& handle : Menu().list_item_ui_chest) {
    ItemUIChest& chest = *handle.Get();
    EXPECT_TRUE(chest.can_open) << "every species seen reaches every milestone";
    EXPECT_TRUE(Inside(chest.GetNode())) << chest.index;
    const float x = chest.GetNode().GetComponent<RectTransform>()->anchor_offset.x;
    EXPECT_GT(x, previous) << "the chests stand along the bar in order";
    previous = x;
  }

  const float before = game.GetMoney();
  const int money = Menu().list_item_ui_chest.front().Get()->count_money;
  Tap("CollectionChest(Clone)");
  Wait(0.4);
  ASSERT_TRUE(Shown("ClaimMenu")) << "the claim opens over the collection";
  Keep("collection_claim");
  Tap("ClaimButton");
  Wait(3);
  EXPECT_FLOAT_EQ(game.GetMoney() - before, static_cast<float>(money));
  EXPECT_TRUE(Shown("CollectionPopup"));
  EXPECT_EQ(world.TimeScale(), 0.0f);
}

TEST(CollectionNoticeClip, TheShippedOpenClipEndsWithTheCloseEvent) {
  const ControllerLoad load = LoadNamedAnimatorController("collection_notice");
  ASSERT_TRUE(load.Ok()) << load.error;
  const int open = load.controller->FindState(NotiCollectionAnim::kOpenState);
  ASSERT_GE(open, 0);
  const ControllerState& state = load.controller->states[static_cast<size_t>(open)];
  EXPECT_FALSE(state.loop);
  ASSERT_FALSE(state.events.empty());
  EXPECT_EQ(state.events.back().name, "CloseAnim");
  EXPECT_FLOAT_EQ(state.events.back().time, state.length);
}

INSTANTIATE_TEST_SUITE_P(Windows, CollectionScreenTest, ::testing::Values(std::pair{540, 960}, std::pair{1600, 900}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace tw::test
