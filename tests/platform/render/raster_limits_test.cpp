/*
 * Feeds extreme sizes to the texture cache and the sprite drawing calls on a 200 x 200 offscreen
 * backend. Oversized requests must give bounded textures, sizes that are not finite must leave the
 * background alone, and a tiny part must still draw.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <limits>

#include "demo_scene.hpp"
#include "fixtures/world_fixture.hpp"
#include "pixels.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_context.hpp"
#include "platform/render/texture_cache.hpp"

namespace tw::test {
namespace {

class RasterLimits : public ::testing::Test {
 protected:
  RasterLimits() { Sprite::SetArtRoot(TestArtRoot()); }
  OffscreenBackend backend{200, 200};
  RenderContext& Context() { return *backend.Context(); }
};

TEST_F(RasterLimits, AHugeDrawnSizeRastersAtABoundedSize) {
  auto sprite = Sprite::Load("solid_red.svg");
  // The largest int leaves no headroom: adding to it or multiplying it in int arithmetic would
  // overflow.
  for (int pixels : {100000, std::numeric_limits<int>::max()}) {
    SDL_Texture* t = Context().Textures().Get(*sprite, pixels, pixels);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    EXPECT_LE(w, TextureCache::kMaxRaster) << pixels;
    EXPECT_LE(h, TextureCache::kMaxRaster) << pixels;
  }
}

TEST_F(RasterLimits, NonFiniteSizesDrawNothingAndAThinFillStillDraws) {
  auto sprite = Sprite::Load("solid_red.svg");
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vec2 size;
    Color centre;
  };
  // The ordinary 150 x 150 case shows that the sprite does reach the sampled pixel, so black in
  // the other two means nothing was drawn.
  const Case cases[] = {{{inf, 10}, Color::Black()}, {{nan, nan}, Color::Black()}, {{150, 150}, {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    // Clearing for each case keeps one result from showing through in the next.
    Context().Clear(Color::Black());
    SpriteDraw d;
    d.sprite = sprite.get();
    d.pivot_px = {100, 100};
    d.size_px = c.size;
    Context().DrawSprite(d);
    EXPECT_TRUE(Near(backend.Pixel(100, 100), c.centre)) << c.size.x;
  }
  // A fill cut to almost nothing asks for the picture at a huge uncut size.
  Context().DrawSpritePart(*sprite, {0, 0, 100, 100}, {0, 0, 1e-9f, 1e-9f}, Color::White(), nullptr);
  // A part of 1e-9 of the side stretched over 100 pixels implies a whole picture 1e11 pixels wide,
  // more than an int can hold.
  EXPECT_TRUE(Near(backend.Pixel(50, 50), {1, 0, 0, 1}));
}

}  // namespace
}  // namespace tw::test
