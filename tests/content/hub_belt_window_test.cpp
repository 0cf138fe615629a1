#include <gtest/gtest.h>

#include "menus_screen_fixture.hpp"
#include "platform/core/node.hpp"

namespace tw::test {
namespace {

/// The dishes' belt of the shipped hub drawn in a window of the parameter's size.
class HubBeltWindowTest : public MenusScreenFixture {
 protected:
  /// The colours at a window point (bottom-left origin) drawn with the belt and without it.
  std::pair<Color, Color> WithAndWithoutBelt(Vec2 at) {
    auto& render = world.EnsureSystem<RenderSystem>();
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(backend->PixelSize().y - at.y);
    Node& belt = Panel().rect_belt->GetNode();
    render.Render(world);
    const Color with = backend->Pixel(x, y);
    belt.SetActive(false);
    render.Render(world);
    const Color without = backend->Pixel(x, y);
    belt.SetActive(true);
    return {with, without};
  }
  ScreenRect Belt() { return Panel().rect_belt->GetScreenRect(); }
  static bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

TEST_P(HubBeltWindowTest, TheWaitingBeltIsNotSeenAtTheWindowsEdgeAndTheShownOneIs) {
  StartHub();
  const Vec2 size = backend->PixelSize();
  const ScreenRect waiting = Belt();
  // The window's last columns at the belt's height: where a wide window used to show the waiting belt.
  const auto [edge_with, edge_without] = WithAndWithoutBelt({size.x - 2, (waiting.min.y + waiting.max.y) / 2});
  EXPECT_TRUE(Same(edge_with, edge_without));

  AddDish(100);
  Panel().SetActiveBelt(true);
  // Software frames are slow: the slide goes by in long ones and still ends where it should.
  Run(0.6, 0.1);
  ASSERT_TRUE(OnScreen("Belt"));
  const ScreenRect shown = Belt();
  // Inside the belt's left rim, left of its strip of dishes.
  const auto [rim_with, rim_without] = WithAndWithoutBelt({shown.min.x + 4, (shown.min.y + shown.max.y) / 2});
  EXPECT_FALSE(Same(rim_with, rim_without));
}

INSTANTIATE_TEST_SUITE_P(Windows, HubBeltWindowTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{960, 540}, std::pair{1600, 900},
                                           std::pair{2400, 1000}),
                         MenusWindowName);

}  // namespace
}  // namespace tw::test
