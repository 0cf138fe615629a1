#include <gtest/gtest.h>

#include "demo_scene.hpp"
#include "pixels.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_context.hpp"

namespace tw::test {
namespace {

// On the software renderer a turned sprite is drawn from a copy turned once per angle step and drawn size.
TEST(TurnedRasterTest, ATurnedSpriteIsTurnedOncePerAngleAndLandsWhereSdlDrawsIt) {
  Sprite::SetArtRoot(TestArtRoot());
  SpriteRef picture = Sprite::Load("red_blue.svg");  // red left half, blue right half
  OffscreenBackend backend(200, 200);
  RenderContext& context = *backend.Context();
  SpriteDraw d;
  d.sprite = picture.get();
  d.pivot_px = {100, 100};
  d.size_px = {100, 50};
  d.angle = 90;  // clockwise: the red half goes up, the blue half down

  context.Clear(Color::Black());
  context.DrawSprite(d);
  context.DrawSprite(d);
  EXPECT_EQ(context.Turned().Size(), 1u);
  EXPECT_TRUE(Near(backend.Pixel(100, 70), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(backend.Pixel(100, 130), {0, 0, 1, 1}));
  EXPECT_TRUE(Near(backend.Pixel(60, 100), Color::Black())) << "turned, the picture is 50 wide";

  d.angle = 90.2f;  // the same step
  context.DrawSprite(d);
  d.angle = 0;
  context.DrawSprite(d);
  EXPECT_EQ(context.Turned().Size(), 1u);
  d.angle = 45;
  context.DrawSprite(d);
  EXPECT_EQ(context.Turned().Size(), 2u);

  // Too big to keep turned: SDL turns it at the draw, as before.
  d.size_px = {400, 400};
  context.DrawSprite(d);
  EXPECT_EQ(context.Turned().Size(), 2u);
  Sprite::SetArtRoot({});
}

}  // namespace
}  // namespace tw::test
