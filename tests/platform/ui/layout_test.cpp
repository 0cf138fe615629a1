/*
 * Checks where elements end up and what a screen point hits, starting from a 540 x 960 window,
 * where the canvas scale is 0.5 and one pixel is two canvas units. The tests build elements
 * through the fixture, change anchors, scale or parent and read the result straight back. No frame
 * is run in between, so the geometry has to be right as soon as a value changes. Screen y grows
 * upward, so the min of a rectangle is its lower-left corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.hpp"

namespace tw::test {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, CanvasScaleAndHitTestingFollowTheWindowSize) {
  RectTransform* r = Element("Button", {0.5f, 0}, {0.5f, 0}, {0, 200}, {400, 160});
  Image* img = Solid(r, Color::White());
  auto& ui = UiSystem::Ensure(world);
  struct Case {
    int width, height;
    float scale;
  };
  // 1080 x 1440 is wider than the reference: the width and height ratios (1 and 0.75) meet halfway in log space.
  const Case cases[] = {{540, 960, 0.5f}, {1080, 1440, std::sqrt(0.75f)}};
  for (const Case& c : cases) {
    backend->Resize(c.width, c.height);
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    ScreenRect s = r->GetScreenRect();
    // The pivot is the middle of the bottom edge, so the 400 units spread 200 to each side of the
    // window's middle: at 540 wide, 270 - 200 * 0.5 = 170. The top is the offset 200 plus the
    // height 160, times the scale.
    EXPECT_NEAR(s.min.x, c.width / 2.0f - 200 * c.scale, 0.01f);
    EXPECT_NEAR(s.max.y, 360 * c.scale, 0.01f);
    Vec2 centre = (s.min + s.max) * 0.5f;
    EXPECT_EQ(ui.Raycast(centre), img) << c.width;
    // Two pixels past an edge must miss, while one pixel inside the upper-left corner must still
    // hit, which ties the hit area to the scaled rectangle.
    EXPECT_EQ(ui.Raycast({s.max.x + 2, centre.y}), nullptr) << c.width;
    EXPECT_EQ(ui.Raycast({centre.x, s.min.y - 2}), nullptr) << c.width;
    EXPECT_EQ(ui.Raycast({s.min.x + 1, s.max.y - 1}), img) << c.width;
  }
}

TEST_F(LayoutTest, StretchedAnchorsFollowTheParentAndSetSizeRespectsThem) {
  RectTransform* panel = Element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
  RectTransform* fill = Element("Fill", {0, 0}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, &panel->GetNode());
  // With the anchors apart, extra_size is a difference from the parent's size: 600 - 20 = 580 and
  // 400 - 20 = 380.
  fill->anchor_max = {1, 1};
  EXPECT_TRUE(Vec2::NearlyEqual(fill->Size(), {580, 380}));
  // SetSize takes the size wanted, so under stretched anchors it has to store 100 - 600 = -500 and
  // 50 - 400 = -350.
  fill->SetSize({100, 50});
  EXPECT_TRUE(Vec2::NearlyEqual(fill->extra_size, {-500, -350}));
  EXPECT_TRUE(Vec2::NearlyEqual(canvas->Rect().Size(), {1080, 1920}));
}

TEST_F(LayoutTest, ScreenToRectLocalUsesThePivotAsOrigin) {
  // A joystick circle of 280 x 280 with its pivot on the lower-left corner, at canvas (100, 100).
  RectTransform* circle = Element("Circle", {0, 0}, {0, 0}, {100, 100}, {280, 280});
  struct Case {
    Vec2 screen;
    Vec2 local;
  };
  // Pixels become canvas units before the pivot is taken off: 120 / 0.5 - 100 = 140, the circle's
  // centre. Points outside convert too: 260 gives 420, beyond the width of 280.
  const Case cases[] = {{{50, 50}, {0, 0}}, {{120, 120}, {140, 140}}, {{260, 120}, {420, 140}}, {{0, 0}, {-100, -100}}};
  for (const Case& c : cases) {
    Vec2 local;
    ASSERT_TRUE(ScreenToRectLocal(*circle, c.screen, local));
    EXPECT_TRUE(Vec2::NearlyEqual(local, c.local)) << local.x << "," << local.y;
  }
  circle->pivot = {1, 1};
  circle->anchor_offset = {380, 380};  // the same square, now held by its upper-right corner
  Vec2 local;
  ASSERT_TRUE(ScreenToRectLocal(*circle, {50, 50}, local));
  EXPECT_TRUE(Vec2::NearlyEqual(local, {-280, -280}));
  circle->SetScale({0, 1});
  EXPECT_FALSE(ScreenToRectLocal(*circle, {50, 50}, local)) << "a zero scale has no local space";
}

TEST_F(LayoutTest, ScaleAppliesAroundThePivotAndNests) {
  RectTransform* parent = Element("Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  RectTransform* child = Element("Child", {0.5f, 0.5f}, {0, 0}, {50, 0}, {100, 100}, &parent->GetNode());
  parent->SetScale({2, 2});
  ScreenRect s = child->GetScreenRect();
  // Canvas centre (540, 960); the child's pivot is 100 canvas units right of it, and it is 200 units big.
  EXPECT_TRUE(Vec2::NearlyEqual(s.min, Vec2{640, 960} * 0.5f));
  EXPECT_TRUE(Vec2::NearlyEqual(s.max, Vec2{840, 1160} * 0.5f));
}

TEST_F(LayoutTest, ReparentKeepsThePlaceAndSizeOnScreen) {
  RectTransform* a = Element("A", {0, 1}, {0, 1}, {100, -100}, {300, 300});
  RectTransform* b = Element("B", {1, 0}, {0.5f, 0.5f}, {-300, 300}, {200, 200});
  // What b holds is drawn at half size, so the item can keep its place and size on screen only if
  // its local values change.
  b->SetScale({0.5f, 0.5f});
  RectTransform* item = Element("Item", {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 30}, {80, 40}, &a->GetNode());
  ScreenRect before = item->GetScreenRect();
  item->SetParent(b, true);
  EXPECT_EQ(item->GetNode().Parent(), &b->GetNode());
  ScreenRect after = item->GetScreenRect();
  EXPECT_NEAR(after.min.x, before.min.x, 1e-3f);
  EXPECT_NEAR(after.min.y, before.min.y, 1e-3f);
  EXPECT_NEAR(after.max.x, before.max.x, 1e-3f);
  EXPECT_NEAR(after.max.y, before.max.y, 1e-3f);

  Vec2 kept = item->anchor_offset;
  item->SetParent(a, false);
  EXPECT_TRUE(Vec2::NearlyEqual(item->anchor_offset, kept));
  EXPECT_NE(item->GetScreenRect().min.x, after.min.x) << "without keeping, the local values stay";
}

TEST_F(LayoutTest, SetScreenPositionMovesThePivotThere) {
  RectTransform* parent = Element("Parent", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  parent->SetScale({2, 1});
  RectTransform* coin = Element("Coin", {0, 0}, {0.5f, 0.5f}, {0, 0}, {50, 50}, &parent->GetNode());
  // Pixel (300, 700) is canvas (600, 1400). The scaled parent has its lower-left corner at (140,
  // 760), so the coin must sit (600 - 140) / 2 = 230 parent units right of it and 640 above.
  coin->SetScreenPosition({300, 700});
  EXPECT_TRUE(Vec2::NearlyEqual(coin->ScreenPosition(), {300, 700}));
}

}  // namespace
}  // namespace tw::test
