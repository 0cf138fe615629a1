#include <gtest/gtest.h>

#include "demo_scene.hpp"
#include "platform/core/log.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_context.hpp"

namespace tw::test {
namespace {

constexpr int kWidth = 240, kHeight = 200;

class PixelsOffTest : public ::testing::Test {
 protected:
  PixelsOffTest() {
    Log::SetConsole(false);
    Sprite::SetArtRoot(TestArtRoot());
    split = Sprite::Load("red_blue.svg");
  }
  ~PixelsOffTest() override {
    Log::SetConsole(true);
    Sprite::SetArtRoot({});
  }

  /// One frame of a small animation, drawn as the render system draws: every kind of draw, and pictures that grow
  /// and turn from frame to frame, so most frames ask for a size that is not made yet.
  void DrawFrame(RenderContext& context, int frame, Color background) {
    context.Textures().BeginFrame();
    context.Clear(background);
    const float grow = static_cast<float>(frame) * 5;
    SpriteDraw upright;
    upright.sprite = split.get();
    upright.pivot_px = {70, 50};
    upright.size_px = {40 + grow, 20 + grow / 2};
    context.DrawSprite(upright);
    SpriteDraw turned = upright;
    turned.pivot_px = {170, 60};
    turned.size_px = {60, 30};
    turned.angle = static_cast<float>(frame) * 7;
    context.DrawSprite(turned);
    context.PushClip({0, 100, 200, 100});
    context.DrawSpritePart(*split, {10, 110, 30 + grow, 60}, {0.25f, 0, 0.75f, 1}, Color::White(), nullptr);
    context.PopClip();
    context.DrawTriangles({{{150, 120}, Color::White()}, {{230, 120}, Color::White()}, {{190, 190}, Color::Black()}});
    context.FillRect({200, 10, 30, 30}, {0, 1, 0, 0.5f});
    context.DrawText({"wharf", 14 + static_cast<float>(frame % 3), Color::Black(), {100, 150, 100, 40}});
  }

  static bool SamePixels(const OffscreenBackend& a, const OffscreenBackend& b, int& differing) {
    differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        Color p = a.Pixel(x, y), q = b.Pixel(x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) ++differing;
      }
    return differing == 0;
  }

  SpriteRef split;
};

// A frame with pixels off must leave the picture as the last drawn frame left it, whatever it draws.
TEST_F(PixelsOffTest, AFrameWithPixelsOffTouchesNoPixel) {
  OffscreenBackend drawn(kWidth, kHeight), reference(kWidth, kHeight);
  DrawFrame(*drawn.Context(), 1, {0.2f, 0.2f, 0.2f, 1});
  DrawFrame(*reference.Context(), 1, {0.2f, 0.2f, 0.2f, 1});
  drawn.Context()->SetPixels(false);
  DrawFrame(*drawn.Context(), 2, {1, 1, 1, 1});
  int differing = 0;
  EXPECT_TRUE(SamePixels(drawn, reference, differing)) << differing << " pixels changed";
}

// The frames before a photographed one are not drawn, but the photograph must still show what it would have shown
// had they been: the same sizes of each picture made, the same ones standing in.
TEST_F(PixelsOffTest, AFrameAfterFramesWithPixelsOffLooksAsIfEveryFrameHadBeenDrawn) {
  for (int last : {2, 9, 24}) {
    SCOPED_TRACE(last);
    OffscreenBackend every(kWidth, kHeight), only_last(kWidth, kHeight);
    for (int frame = 1; frame <= last; ++frame) {
      const Color background{0.1f * static_cast<float>(frame % 5), 0.3f, 0.4f, 1};
      DrawFrame(*every.Context(), frame, background);
      only_last.Context()->SetPixels(frame == last);
      DrawFrame(*only_last.Context(), frame, background);
    }
    const TextureCacheStats& a = every.Context()->Textures().Stats();
    const TextureCacheStats& b = only_last.Context()->Textures().Stats();
    EXPECT_GT(a.stand_ins, 0u) << "the animation asks for sizes not made yet";
    EXPECT_EQ(b.misses, a.misses);
    EXPECT_EQ(b.stand_ins, a.stand_ins);
    EXPECT_EQ(b.hits, a.hits);
    int differing = 0;
    EXPECT_TRUE(SamePixels(every, only_last, differing)) << differing << " pixels differ";
  }
}

}  // namespace
}  // namespace tw::test
