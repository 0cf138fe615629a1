/*
 * Plays a scripted pointer against the demo scene and checks both the pixels and the event counts.
 * The fixture's world is stepped frame by frame; after each step the schedule may write a
 * screenshot, which the first test reads back from disk. The script's y counts from the bottom
 * while pixel rows count from the top, so script y 140 is row 820. The frame numbers in the tests
 * are chosen around the script's presses at 10 and 20.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "demo_scene.hpp"
#include "fixtures/world_fixture.hpp"
#include "pixels.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/screenshot_schedule.hpp"
#include "platform/ui/button.hpp"

namespace tw::test {
namespace {

// At 540 x 960 the canvas scale is 0.5 and the camera shows 96 pixels per world unit around the centre.
constexpr int kButtonX = 270, kButtonY = 960 - 140;  // the button's centre (surface pixels)
// World units times 96: 1.5 gives 144 pixels and 2.5 gives 240. Rows grow downwards, so a positive
// world y is subtracted and the line at -1 lands 96 rows below the centre.
constexpr int kSpriteX = 270 - 144, kSpriteY = 480 - 240;
constexpr int kLineY = 480 + 96;

// A press on the button held over frames 10..14, then a press on the open world at frames 20..22.
constexpr const char* kScript = R"([
  {"frame": 10, "type": "down", "x": 270, "y": 140},
  {"frame": 12, "type": "move", "x": 272, "y": 141},
  {"frame": 14, "type": "up"},
  {"frame": 20, "type": "down", "x": 270, "y": 400},
  {"frame": 22, "type": "up"}
])";

class DemoSceneTest : public WorldFixture {
 protected:
  // The demo member is built before this body runs, so its listeners are in place before the
  // script can deliver anything.
  DemoSceneTest() {
    std::string error;
    auto script = ScriptedInput::Parse(kScript, "demo script", error);
    EXPECT_TRUE(script) << error;
    world.EnsureSystem<InputSystem>().SetBackend(std::move(script));
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("tw_demo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~DemoSceneTest() override { std::filesystem::remove_all(dir); }

  /// Runs frames 1..last like the app does, writing the scheduled screenshots.
  void RunTo(std::uint64_t last) {
    auto& render = world.EnsureSystem<RenderSystem>();
    // Continues from the current frame, so RunTo(13) followed by RunTo(24) plays one unbroken
    // script.
    while (world.GetTime().frame < last) {
      world.Step(kFrame);
      EXPECT_EQ(shots.AfterFrame(render, world.GetTime().frame), 0);
    }
  }

  DemoScene demo{world};
  ScreenshotSchedule shots;
  std::filesystem::path dir;
};

TEST_F(DemoSceneTest, ScreenshotsShowEverySceneElementAndTheButtonPress) {
  // Frame 5 comes before the press, 12 falls inside the hold of 10 to 14, and 16 follows the
  // release.
  shots.Add(dir / "idle.png", 5);
  shots.Add(dir / "pressed.png", 12);
  shots.Add(dir / "released.png", 16);
  RunTo(16);

  Png idle(dir / "idle.png"), pressed(dir / "pressed.png"), released(dir / "released.png");
  ASSERT_TRUE(idle.Ok() && pressed.Ok() && released.Ok());
  EXPECT_EQ(idle.Width(), 540);
  EXPECT_EQ(idle.Height(), 960);
  auto at = [&](const Png& png) { return [&png](int x, int y) { return png.At(x, y); }; };

  EXPECT_TRUE(Near(idle.At(kSpriteX, kSpriteY), {1, 0, 0, 1})) << "the sprite's colour where it is drawn";
  EXPECT_TRUE(Near(idle.At(kSpriteX + 50, kSpriteY), {0.1f, 0.3f, 0.1f, 1})) << "background beside the sprite";
  EXPECT_TRUE(Near(idle.At(270, kLineY), {0, 0, 1, 1})) << "the line";
  // The burst sits at (1.5, 2.5), so its centre is 270 + 144 = 414 across and 480 - 240 = 240
  // down.
  int yellow = CountPixels(at(idle), 414 - 60, 240 - 60, 414 + 60, 240 + 60, [](Color c) {
    return Near(c, {1, 1, 0, 1}, 0.1f);
  });
  EXPECT_GT(yellow, 50) << "the particle burst";

  // The title's rectangle: 400 x 80 pixels from y 50, centred.
  int text_pixels = CountPixels(at(idle), 70, 50, 470, 130, [](Color c) { return c.r > 0.8f && c.g > 0.8f; });
  EXPECT_GT(text_pixels, 500);
  // Yellow passes this brightness test as well, so the box has to end above the burst around row
  // 240.
  int outside = CountPixels(at(idle), 70, 140, 470, 200, [](Color c) { return c.r > 0.8f && c.g > 0.8f; });
  EXPECT_EQ(outside, 0);

  EXPECT_TRUE(Near(idle.At(kButtonX, kButtonY), {1, 1, 1, 1}));
  EXPECT_TRUE(Near(pressed.At(kButtonX, kButtonY), {0.78f, 0.78f, 0.78f, 1})) << "the pressed look";
  EXPECT_TRUE(Near(released.At(kButtonX, kButtonY), {1, 1, 1, 1}));
  EXPECT_EQ(*demo.clicks, 1);
}

TEST_F(DemoSceneTest, TheButtonTakesItsPressAndTheWorldGetsOnlyTheOther) {
  RunTo(13);
  EXPECT_EQ(*demo.world_presses, 0);
  EXPECT_FALSE(world.EnsureSystem<InputSystem>().WorldPointer().held);
  EXPECT_TRUE(world.EnsureSystem<InputSystem>().Pointer().held);
  EXPECT_EQ(*demo.clicks, 0) << "a click needs the release";
  RunTo(24);
  EXPECT_EQ(*demo.clicks, 1);
  EXPECT_EQ(*demo.world_presses, 1);
}

TEST_F(DemoSceneTest, ANonInteractableButtonIgnoresThePressAndLooksDisabled) {
  demo.button->SetInteractable(false);
  // Stops short of the press on the open world at frame 20, so a count above zero could only come
  // from the press over the button.
  RunTo(16);
  EXPECT_EQ(*demo.clicks, 0);
  EXPECT_EQ(*demo.world_presses, 0) << "a disabled button still covers the world";
  // The pointer was released at frame 14, so a darker button here is not the look of a held press.
  Color c = demo.backend->Pixel(kButtonX, kButtonY);
  EXPECT_LT(c.r, 0.9f);
}

}  // namespace
}  // namespace tw::test
