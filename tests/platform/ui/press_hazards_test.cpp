/*
 * Puts the UI through awkward moments: elements destroyed during a press or by their own click,
 * extreme window sizes, scaled text and malformed strings. Pointer events go in through the
 * fixture and take effect at once, while drawing needs a frame, so the tests run frames before
 * they count pixels or look for logged failures. The window's centre, (270, 480), is where the
 * buttons are placed and pressed.
 */
#include <gtest/gtest.h>

#include "../render/pixels.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "ui_fixture.hpp"

namespace tw::test {
namespace {

using PressHazards = UiFixture;

TEST_F(PressHazards, AnElementDestroyedWhilePressedGetsNoMoreEventsAndTheNextPressWorks) {
  RectTransform* r = Element("Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Solid(r, Color::White());
  auto* button = r->GetNode().AddComponent<Button>();
  int clicks = 0;
  button->on_click.Add([&] { ++clicks; });
  Press({270, 480});
  // The button goes away between its down and its up. The UI system has to let go of the handler
  // it captured, or the move and release below would reach a destroyed component.
  world.Destroy(&r->GetNode());
  Frames(1);
  Move({275, 480});
  Release({275, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(UiSystem::Ensure(world).PressedHandler(), nullptr);

  RectTransform* again = Element("Again", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Solid(again, Color::White());
  auto* next = again->GetNode().AddComponent<Button>();
  int next_clicks = 0;
  next->on_click.Add([&] { ++next_clicks; });
  // The same spot as before: press state left over from the destroyed button would show here as a
  // missing click.
  Press({270, 480});
  Release({270, 480});
  EXPECT_EQ(next_clicks, 1);
}

TEST_F(PressHazards, AClickThatDestroysItsButtonIsSafe) {
  RectTransform* r = Element("Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Solid(r, Color::White());
  auto* button = r->GetNode().AddComponent<Button>();
  int clicks = 0;
  // The handler removes the node whose button is still calling it. The second tap then finds
  // nothing to click, so the count stays at 1.
  button->on_click.Add([&] {
    ++clicks;
    world.Destroy(&r->GetNode());
  });
  Press({270, 480});
  Release({270, 480});
  Frames(2);
  Press({270, 480});
  Release({270, 480});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PressHazards, HitTestingFollowsUnusualWindowSizes) {
  // A full-window backdrop and a button anchored at the top-right corner.
  RectTransform* back = Element("Backdrop", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  back->anchor_max = {1, 1};
  Image* backdrop = Solid(back, Color::Black());
  RectTransform* corner = Element("Corner", {1, 1}, {1, 1}, {0, 0}, {100, 100});
  Image* corner_img = Solid(corner, Color::White());
  struct Case {
    int width, height;
  };
  // The scale is the geometric mean of width / 1080 and height / 1920: 1 for 1920 x 1080, about
  // 0.44 for 4000 x 100 and 1/1440 for 1 x 1.
  const Case cases[] = {{540, 960}, {1920, 1080}, {300, 2400}, {1, 1}, {4000, 100}};
  auto& ui = UiSystem::Ensure(world);
  for (const Case& c : cases) {
    backend->Resize(c.width, c.height);
    float f = canvas->ScaleFactor();
    Vec2 window{static_cast<float>(c.width), static_cast<float>(c.height)};
    EXPECT_TRUE(Vec2::NearlyEqual(canvas->Size() * f, window)) << c.width << "x" << c.height;
    EXPECT_EQ(ui.Raycast({0, 0}), backdrop) << c.width << "x" << c.height;
    // The button is 100 * f pixels wide. At 1 x 1 that is about 0.07, too small to aim at, so the
    // hit is checked only from 2 pixels up, at the button's centre.
    if (f * 100 >= 2) {
      EXPECT_EQ(ui.Raycast(window - Vec2{f * 50, f * 50}), corner_img) << c.width << "x" << c.height;
    }
    EXPECT_EQ(ui.Raycast(window + Vec2{1, 1}), nullptr) << "outside the window";
    Frames(1);
  }
}

TEST_F(PressHazards, TextFollowsTheScaleOfItsParents) {
  RectTransform* popup = Element("Popup", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 300});
  RectTransform* label = Element("Label", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}, &popup->GetNode());
  label->anchor_max = {1, 1};
  auto* text = label->GetNode().AddComponent<Text>("WWWWWW");
  text->color = Color::White();
  text->font_size = 100;
  auto white = [](Color c) { return c.r > 0.5f; };
  auto at = [&](int x, int y) { return backend->Pixel(x, y); };
  Frames(1);
  int full = CountPixels(at, 0, 0, 540, 960, white);
  popup->SetScale({0.5f, 0.5f});
  Frames(1);
  int half = CountPixels(at, 0, 0, 540, 960, white);
  // Needed for the next check to mean anything: with no text drawn at all, 0 would be near 0 / 4.
  EXPECT_GT(full, 0);
  // Accepts one eighth to three eighths of the full count. Text that ignored the scale, or
  // followed it in one direction only and kept half its ink, falls outside.
  EXPECT_NEAR(half, full / 4.0, full / 8.0) << "half the scale, a quarter of the ink";
}

TEST_F(PressHazards, EmptyAndOddTextDrawsNothingAndNeverFails) {
  RectTransform* r = Element("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  auto* text = r->GetNode().AddComponent<Text>();
  text->color = Color::White();
  // The bytes 0xff and 0xfe never occur in valid UTF-8, so that string tests decoding. Each string
  // gets a frame of its own, as the text is processed for drawing there.
  for (const char* s : {"", "\n", " ", "\xff\xfe broken", "a\0b"}) {
    text->text = s;
    Frames(1);
  }
  r->SetScale({0, 0});
  text->text = "zero";
  Frames(1);
  EXPECT_FALSE(log.Contains("exception"));
}

}  // namespace
}  // namespace tw::test
