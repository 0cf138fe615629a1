/*
 * Draws sprites on an offscreen surface and reads pixels back to check placement, tint, sorting,
 * materials and caching. The fixture gives the world a backend and a camera; a test adds sprites,
 * changes their fields, runs a frame and then samples colours, so a change shows only after the
 * next Frames call. The MaterialTest cases need no surface: they evaluate a material directly and
 * compare the resulting look.
 */
#include <gtest/gtest.h>

#include "demo_scene.hpp"
#include "fixtures/world_fixture.hpp"
#include "pixels.hpp"
#include "platform/core/node.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/texture_cache.hpp"

namespace tw::test {
namespace {

// A 200 x 200 surface; the camera shows 100 pixels per unit, so world (0, 0) is pixel (100, 100).
class SpriteTest : public WorldFixture {
 protected:
  SpriteTest() {
    Sprite::SetArtRoot(TestArtRoot());
    auto b = std::make_unique<OffscreenBackend>(200, 200);
    // The raw pointer is taken before the move, because the render system owns the backend from
    // the next line on.
    backend = b.get();
    world.EnsureSystem<RenderSystem>().SetBackend(std::move(b));
    camera = world.CreateNode("Camera")->AddComponent<Camera2D>();
    // This is half the visible height in units: 2 units over 200 pixels make 100 pixels per unit.
    camera->orthographic_size = 1;
    camera->background = Color::Black();
  }
  SpriteRenderer* Add(const std::string& path, Vec2 at) {
    Node* n = world.CreateNode(path);
    n->SetPosition(at);
    return n->AddComponent<SpriteRenderer>(Sprite::Load(path));
  }
  Color Px(int x, int y) { return backend->Pixel(x, y); }

  OffscreenBackend* backend = nullptr;
  Camera2D* camera = nullptr;
};

TEST_F(SpriteTest, PivotPixelsPerUnitAndFlipPlaceThePicture) {
  // red_blue.svg is 100 x 50: red left half, blue right half; at 100 px per unit it spans 1 x 0.5 units.
  SpriteRenderer* r = Add("red_blue.svg", {0, 0});
  Frames(1);
  // Centred on pixel (100, 100), the strip covers x 50 to 150 and y 75 to 125, so x 70 falls in
  // the left half and x 130 in the right.
  EXPECT_TRUE(Near(Px(70, 100), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(Px(130, 100), {0, 0, 1, 1}));
  EXPECT_TRUE(Near(Px(100, 70), {0, 0, 0, 1})) << "0.25 units above the centre is outside";

  r->flip_x = true;
  Frames(1);
  EXPECT_TRUE(Near(Px(70, 100), {0, 0, 1, 1}));
  EXPECT_TRUE(Near(Px(130, 100), {1, 0, 0, 1}));

  r->flip_x = false;
  r->sprite = Sprite::Load("red_blue.svg", {0, 0}, 200);  // pivot bottom-left, half the size
  Frames(1);
  // At 200 pixels per unit the picture is 0.5 x 0.25 units, or 50 x 25 pixels. With its
  // bottom-left corner at (100, 100) it covers x 100 to 150 and y 75 to 100, so x 90 is outside.
  EXPECT_TRUE(Near(Px(110, 95), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(Px(140, 95), {0, 0, 1, 1}));
  EXPECT_TRUE(Near(Px(90, 95), {0, 0, 0, 1}));
}

TEST_F(SpriteTest, ColourAlphaSortingAndEnabledDecideWhatShows) {
  SpriteRenderer* back = Add("white.svg", {0, 0});
  SpriteRenderer* front = Add("red_blue.svg", {0, 0});
  front->sorting_layer = 1;
  back->color = {0, 1, 0, 1};
  Frames(1);
  EXPECT_TRUE(Near(Px(70, 100), {1, 0, 0, 1})) << "the higher sorting layer on top";
  // The strip starts at y 75, so y 60 shows only the square behind it.
  EXPECT_TRUE(Near(Px(100, 60), {0, 1, 0, 1})) << "the tinted square shows above the strip";

  front->sorting_layer = 0;
  back->order_in_layer = 5;
  // With the layers no longer telling the two apart, the higher order in layer decides and the
  // green square covers the strip.
  Frames(1);
  EXPECT_TRUE(Near(Px(70, 100), {0, 1, 0, 1}));

  back->color = {0, 1, 0, 0.5f};
  Frames(1);
  EXPECT_TRUE(Near(Px(70, 100), {0.5f, 0.5f, 0, 1}, 0.05f)) << "half-transparent green over red";

  back->SetEnabled(false);
  Frames(1);
  EXPECT_TRUE(Near(Px(100, 60), {0, 0, 0, 1}));
}

TEST_F(SpriteTest, AMissingFileIsOneLoggedErrorAndACheckerPlaceholder) {
  Add("nowhere/missing.svg", {0, 0});
  Add("nowhere/missing.svg", {0.5f, 0.5f});
  Frames(2);
  // Two sprites share the path and both are drawn for two frames, yet the failure is logged once
  // per file, not per sprite or draw.
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Contains("nowhere/missing.svg"));
  // The window around the first sprite holds roughly 64 x 64, or 4,000, pixels. Asking for just
  // over 500 magenta ones keeps the check independent of where the checker's cells fall.
  int magenta = CountPixels([&](int x, int y) { return Px(x, y); }, 68, 68, 132, 132,
                            [](Color c) {
                              return Near(c, {1, 0, 1, 1});
                            });
  EXPECT_GT(magenta, 500);
}

TEST_F(SpriteTest, MaterialEffectsChangeTheDrawnColour) {
  SpriteRenderer* r = Add("solid_red.svg", {0, 0});
  // The reference stays in use across frames, so a later SetFloat changes the next drawing without
  // setting the material again.
  Material& flash = r->OwnMaterial();
  flash.effect = MaterialEffect::Flash;
  flash.SetFloat(kMaterialValue, 1);
  Frames(1);
  EXPECT_TRUE(Near(Px(100, 100), {1, 1, 1, 1})) << "a full flash paints the shape white";
  flash.SetFloat(kMaterialValue, 0.5f);
  Frames(1);
  // Halfway from red to white: green and blue rise from 0 to 0.5 while red stays 1.
  EXPECT_TRUE(Near(Px(100, 100), {1, 0.5f, 0.5f, 1}, 0.05f));
  EXPECT_TRUE(Near(Px(10, 10), {0, 0, 0, 1})) << "only the shape flashes";
}

TEST(MaterialTest, EachEffectFollowsItsValue) {
  struct Case {
    MaterialEffect effect;
    const char* key;
    float value;
    Color color;
    float overlay_alpha;
  };
  // Values are held to 0..1: a flash of 7 gives overlay alpha 1 and a fade of -1 gives alpha 0.
  // Flash acts through the overlay and leaves the colour alone, fade lowers the colour's alpha,
  // and cook moves the colour itself to a dark brown.
  const Case cases[] = {
      {MaterialEffect::None, kMaterialValue, 1, {1, 1, 1, 1}, 0},
      {MaterialEffect::Flash, kMaterialValue, 0, {1, 1, 1, 1}, 0},
      {MaterialEffect::Flash, kMaterialValue, 0.25f, {1, 1, 1, 1}, 0.25f},
      {MaterialEffect::Flash, kMaterialValue, 7, {1, 1, 1, 1}, 1},
      {MaterialEffect::Fade, kMaterialValue, 0.5f, {1, 1, 1, 0.5f}, 0},
      {MaterialEffect::Fade, kMaterialValue, -1, {1, 1, 1, 0}, 0},
      {MaterialEffect::Cook, kMaterialProgress, 0, {1, 1, 1, 1}, 0},
      {MaterialEffect::Cook, kMaterialProgress, 1, {0.22f, 0.13f, 0.08f, 1}, 0},
  };
  for (const Case& c : cases) {
    Material m;
    m.effect = c.effect;
    m.SetFloat(c.key, c.value);
    MaterialLook look = EvaluateMaterial(&m, Color::White());
    // Alpha is also compared on its own within 1e-4, as it is the one channel in which the fade
    // rows differ from white.
    EXPECT_TRUE(Near(look.color, c.color) && std::fabs(look.color.a - c.color.a) < 1e-4f)
        << static_cast<int>(c.effect) << " at " << c.value;
    EXPECT_NEAR(look.overlay.a, c.overlay_alpha, 1e-4f) << static_cast<int>(c.effect) << " at " << c.value;
  }
}

// Band edges are fractions of the picture's width, 0 at the left and 1 at the right. Position 1
// puts the whole band at or beyond 1, position 0 lets it straddle 0.5, and position -1 puts it at
// or below 0, so the shine is out of sight at both ends of a sweep.
TEST(MaterialTest, TheShineBandSweepsFromOffTheRightEdgeToOffTheLeftEdge) {
  Material m;
  m.effect = MaterialEffect::Shine;
  m.SetFloat(kMaterialShinePosition, 1);
  MaterialLook right = EvaluateMaterial(&m, Color::White());
  m.SetFloat(kMaterialShinePosition, 0);
  MaterialLook middle = EvaluateMaterial(&m, Color::White());
  m.SetFloat(kMaterialShinePosition, -1);
  MaterialLook left = EvaluateMaterial(&m, Color::White());
  EXPECT_GE(right.band_left, 1 - 1e-5f);
  EXPECT_LE(left.band_right, 1e-5f);
  EXPECT_LT(middle.band_left, 0.5f);
  EXPECT_GT(middle.band_right, 0.5f);
}

TEST_F(SpriteTest, OwnMaterialLeavesTheSharedOneAlone) {
  auto shared = Material::Make(MaterialEffect::Shine);
  SpriteRenderer* a = Add("solid_red.svg", {0, 0});
  SpriteRenderer* b = Add("solid_red.svg", {0, 0});
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  shared->SetFloat(kMaterialShinePosition, 0.3f);
  EXPECT_FLOAT_EQ(b->SharedMaterial()->GetFloat(kMaterialShinePosition), 0.3f);
  // From here on a has a copy of its own: the Shine effect came along with it, while writing -0.7
  // leaves the shared value at 0.3.
  a->OwnMaterial().SetFloat(kMaterialShinePosition, -0.7f);
  EXPECT_FLOAT_EQ(shared->GetFloat(kMaterialShinePosition), 0.3f);
  EXPECT_EQ(a->OwnMaterial().effect, MaterialEffect::Shine);
  EXPECT_FLOAT_EQ(a->OwnMaterial().GetFloat(kMaterialShinePosition), -0.7f);
}

TEST_F(SpriteTest, SvgIsRasterisedPerDrawnSizeAndCached) {
  SpriteRenderer* r = Add("solid_red.svg", {0, 0});
  Frames(2);
  auto& cache = backend->Context()->Textures();
  std::size_t after_one_size = cache.Size();
  r->GetNode().SetLocalScale({0.5f, 0.5f});
  Frames(2);
  EXPECT_EQ(cache.Size(), after_one_size + 1);
  r->GetNode().SetLocalScale({1, 1});
  Frames(1);
  EXPECT_EQ(cache.Size(), after_one_size + 1) << "the first size is still cached";
  EXPECT_TRUE(Near(Px(140, 100), {1, 0, 0, 1}));
}

TEST_F(SpriteTest, CameraConvertsBetweenScreenAndWorld) {
  camera->GetNode().SetPosition({3, -2});
  camera->orthographic_size = 2;  // 50 px per unit on 200 px
  struct Case {
    Vec2 screen;
    Vec2 world;
  };
  // Screen y grows upwards here and the camera sits at the centre, (100, 100). Screen (0, 0) is
  // 100 pixels, or 2 units, left of and below it: (3 - 2, -2 - 2) = (1, -4).
  const Case cases[] = {{{100, 100}, {3, -2}}, {{0, 0}, {1, -4}}, {{200, 150}, {5, -1}}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Vec2::NearlyEqual(camera->ScreenToWorld(c.screen), c.world));
    EXPECT_TRUE(Vec2::NearlyEqual(camera->WorldToScreen(c.world), c.screen));
  }
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 50);
  // Surface y grows downwards instead: world y -1 is one unit above the camera, so it lands at 100
  // - 50 = 50.
  EXPECT_TRUE(Vec2::NearlyEqual(camera->WorldToSurface({3, -1}), {100, 50}));
}

}  // namespace
}  // namespace tw::test
