#include <filesystem>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/paint/paint_brush.hpp"
#include "platform/paint/paintable_sprite.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/offscreen_backend.hpp"
#include "platform/render/render_system.hpp"

namespace tw::test {
namespace {

// Test pictures of 100 x 100 pixels at 100 pixels a unit: a unit square centred on its node.
class PaintTest : public WorldFixture {
 protected:
  PaintTest() {
    Sprite::SetArtRoot(std::filesystem::path(__FILE__).parent_path() / "art");
    ink_node = world.CreateNode("ink");
    ink = ink_node->AddComponent<PaintableSprite>();
    ink->sprite = Sprite::Load("square.svg");
    brush_node = world.CreateNode("towel");
    brush = brush_node->AddComponent<PaintBrush>();
    brush->radius = 0.1f;
  }
  ~PaintTest() override { Sprite::SetArtRoot({}); }

  /// Moves the brush to `at` and runs a frame, so it paints its way there.
  void BrushTo(Vec2 at) {
    brush_node->SetPosition(at);
    Frames(1);
  }
  /// Rows across x from -0.6 to `right`, 0.1 apart, then once down along x = right.
  void Sweep(float right) {
    for (int i = 0; i <= 10; ++i) {
      float y = -0.5f + 0.1f * i;
      BrushTo({-0.6f, y});
      BrushTo({right, y});
    }
    BrushTo({right, 0.6f});
    BrushTo({right, -0.6f});
  }

  Node* ink_node;
  PaintableSprite* ink;
  Node* brush_node;
  PaintBrush* brush;
};

TEST_F(PaintTest, BrushingHalfTheSpriteGivesAboutHalf) {
  ink->Activate();
  // The brush reaches 0.1 beyond its path: a path up to x = -0.1 paints the left half.
  Sweep(-0.1f);
  EXPECT_NEAR(ink->PaintedRatio(), 0.5f, 0.01f);
  Sweep(0.6f);
  EXPECT_EQ(ink->PaintedRatio(), 1.0f);
}

TEST_F(PaintTest, NothingIsPaintedBeforeActivationOrAfterDeactivation) {
  Sweep(0.6f);
  EXPECT_EQ(ink->PaintedRatio(), 0.0f);
  ink->Activate();
  BrushTo({0.3f, 0.3f});  // a first touch paints where it lands, not along a path from before
  float dab = ink->PaintedRatio();
  EXPECT_GT(dab, 0.0f);
  EXPECT_LT(dab, 0.05f);
  ink->Deactivate();
  Sweep(0.6f);
  EXPECT_EQ(ink->PaintedRatio(), dab);
  brush_node->SetActive(false);
  ink->Activate();  // a fresh mask
  Sweep(0.6f);
  EXPECT_EQ(ink->PaintedRatio(), 0.0f);  // an inactive brush paints nothing
}

TEST_F(PaintTest, TheMaskFollowsTheSpritesScaleAndOnlyItsVisibleShapeCounts) {
  ink->sprite = Sprite::Load("disc.svg");
  ink_node->SetLocalScale({2, 2});  // a disc of radius 1
  ink->Activate();
  for (Vec2 corner : {Vec2{-0.95f, -0.95f}, Vec2{0.95f, -0.95f}, Vec2{0.95f, 0.95f}, Vec2{-0.95f, 0.95f}}) {
    BrushTo(corner);
    brush_node->SetActive(false);  // lifted between corners
    Frames(1);
    brush_node->SetActive(true);
  }
  EXPECT_EQ(ink->PaintedRatio(), 0.0f);  // corners outside the disc
  BrushTo({0, 0});
  brush->radius = 0.5f;
  BrushTo({0, 0.01f});
  EXPECT_NEAR(ink->PaintedRatio(), 0.25f, 0.02f);  // a disc of radius 0.5 inside one of radius 1
}

// Soft ink is still ink: a picture drawn at 30 % opacity everywhere must count whole, or it could never be wiped.
TEST_F(PaintTest, TranslucentInkCountsAsVisible) {
  ink->sprite = Sprite::Load("faint_square.svg");
  ink->Activate();
  Sweep(-0.1f);
  EXPECT_NEAR(ink->PaintedRatio(), 0.5f, 0.01f);
  Sweep(0.6f);
  EXPECT_EQ(ink->PaintedRatio(), 1.0f);
}

TEST_F(PaintTest, TheMaskIsDrawnOnTop) {
  auto owned = std::make_unique<OffscreenBackend>(100, 100);
  OffscreenBackend* backend = owned.get();
  world.EnsureSystem<RenderSystem>().SetBackend(std::move(owned));
  auto* camera = world.CreateNode("camera")->AddComponent<Camera2D>();
  camera->orthographic_size = 0.5f;  // the unit square fills the image
  camera->background = Color::Black();

  ink->Activate();
  Sweep(-0.1f);
  EXPECT_EQ(backend->Pixel(20, 50), Color::Black());  // wiped away on the left
  EXPECT_EQ(backend->Pixel(80, 50), Color::White());

  ink->paint_color = {1, 0, 0, 1};
  Frames(1);
  EXPECT_EQ(backend->Pixel(20, 50), (Color{1, 0, 0, 1}));
  EXPECT_EQ(backend->Pixel(80, 50), Color::White());
}

}  // namespace
}  // namespace tw::test
