/*
 * Checks the helpers that build UI nodes by comparing the screen rectangles they end up with.
 * Expected values are written in canvas units and turned into screen units with a scale taken from
 * an element of known width, so the tests do not depend on the screen's size. Positions are
 * compared within 1e-3, since they pass through float arithmetic.
 */
#include "ui/kit/ui_kit.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tw::test {
namespace {

class UiKitTest : public WorldFixture {
 protected:
  // The base class is built first, so world is ready when the canvas is created from it.
  UiKitTest() : canvas(CreateCanvas(world, "Screen")) {}

  static ScreenRect RectOf(Node& node) { return node.GetComponent<RectTransform>()->GetScreenRect(); }
  static Vec2 Centre(const ScreenRect& r) { return (r.min + r.max) * 0.5f; }

  Canvas& canvas;
};

TEST_F(UiKitTest, ElementsSitOnTheirParentsCentrePlusTheirOffsetAndStretchedOnesCoverIt) {
  Node& panel = ui_kit::Element(world, canvas.GetNode(), "Panel", {100, -50}, {400, 200});
  Node& backdrop = ui_kit::Stretched(world, panel, "Backdrop");
  Node& badge = ui_kit::Element(world, panel, "Badge", {0, 0}, {40, 40});

  const ScreenRect screen = RectOf(canvas.GetNode());
  const ScreenRect p = RectOf(panel);
  // The panel is 400 units wide, so its width on screen divided by 400 gives the screen units per
  // canvas unit.
  const float scale = p.Size().x / 400;
  ASSERT_GT(scale, 0);
  EXPECT_NEAR(p.Size().y, 200 * scale, 1e-3);
  // Offsets are canvas units with y up, whatever the screen's own axis.
  const Vec2 shift = Centre(p) - Centre(screen);
  EXPECT_NEAR(shift.x, 100 * scale, 1e-3);
  EXPECT_NEAR(std::abs(shift.y), 50 * scale, 1e-3);

  const ScreenRect b = RectOf(backdrop);
  EXPECT_NEAR(b.min.x, p.min.x, 1e-3);
  EXPECT_NEAR(b.min.y, p.min.y, 1e-3);
  EXPECT_NEAR(b.max.x, p.max.x, 1e-3);
  EXPECT_NEAR(b.max.y, p.max.y, 1e-3);
  EXPECT_NEAR(Centre(RectOf(badge)).x, Centre(p).x, 1e-3);
  EXPECT_NEAR(RectOf(badge).Size().x, 40 * scale, 1e-3);
}

// Every way the screens anchor an element, in a 1000 x 600 parent: where its rectangle and its pivot land, in the
// parent's units from its lower-left corner.
TEST_F(UiKitTest, AnchoredElementsLandWhereTheirAnchorsPivotOffsetAndSizePutThem) {
  struct Case {
    const char* what;
    ui_kit::Anchoring at;
    Vec2 min;
    Vec2 max;
    Vec2 pivot;
  };
  // In the first case the anchor is the corner (1000, 600); the offset puts the pivot at (960,
  // 540), and with the pivot in the same corner the size of 160 x 170 reaches back to (800, 370).
  // With a pivot of its own, 500 - 180 = 320 is the pivot's x, and a quarter of the width, 35,
  // lies left of it, so the rectangle starts at 285. The inset of -12 is taken off the whole size,
  // which leaves 6 on each side.
  const Case cases[] = {
      {"a corner on the parent's corner", ui_kit::Pin({1, 1}, {-40, -60}, {160, 170}), {800, 370}, {960, 540},
       {960, 540}},
      {"an edge's middle on the parent's edge", ui_kit::Pin({0, 0.5f}, {25, 0}, {590, 180}), {25, 210}, {615, 390},
       {25, 300}},
      {"a pivot of its own", ui_kit::Pin({0.5f, 0}, {0.25f, 0}, {-180, 360}, {140, 180}), {285, 360}, {425, 540},
       {320, 360}},
      {"a region of the parent", ui_kit::Span({0, 0}, {1, 0.5f}), {0, 0}, {1000, 300}, {500, 150}},
      {"an inset region", ui_kit::Span({0, 0}, {1, 1}, {-12, -12}), {6, 6}, {994, 594}, {500, 300}},
      {"an empty fill", ui_kit::Span({0, 0}, {0, 1}), {0, 0}, {0, 600}, {0, 300}},
      {"a region moved by its corner",
       {.anchor_min = {0, 0}, .anchor_max = {1, 1}, .pivot = {0, 0}, .offset = {10, 20}},
       {10, 20},
       {1010, 620},
       {10, 20}},
  };
  Node& parent = ui_kit::Element(world, canvas.GetNode(), "Parent", {30, -40}, {1000, 600});
  const ScreenRect p = RectOf(parent);
  const float scale = p.Size().x / 1000;
  ASSERT_GT(scale, 0);
  // Turns a point in the parent's units into a screen point, starting at the parent's minimum
  // corner.
  const auto on_screen = [&](Vec2 v) { return p.min + v * scale; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A template's own rectangle is laid out in place, over whatever it held before.
    Node* reused = world.CreateNode("Reused", &parent);
    // Each field gets a value that would shift or resize the result, so one that Place left alone
    // would show up below.
    auto* stale = reused->AddComponent<RectTransform>();
    stale->anchor_min = {0.2f, 0.9f};
    stale->anchor_max = {0.7f, 1};
    stale->pivot = {1, 0.3f};
    stale->anchor_offset = {77, -33};
    stale->extra_size = {5, 500};
    // Runs the same checks on a newly made element and on the reused rectangle, so both ways must
    // give the same layout.
    for (RectTransform* rect : {ui_kit::Anchored(world, parent, c.what, c.at).GetComponent<RectTransform>(),
                                &ui_kit::Place(*stale, c.at)}) {
      const ScreenRect r = rect->GetScreenRect();
      EXPECT_NEAR(r.min.x, on_screen(c.min).x, 1e-3);
      EXPECT_NEAR(r.min.y, on_screen(c.min).y, 1e-3);
      EXPECT_NEAR(r.max.x, on_screen(c.max).x, 1e-3);
      EXPECT_NEAR(r.max.y, on_screen(c.max).y, 1e-3);
      EXPECT_NEAR(rect->ScreenPosition().x, on_screen(c.pivot).x, 1e-3);
      EXPECT_NEAR(rect->ScreenPosition().y, on_screen(c.pivot).y, 1e-3);
    }
  }
}

TEST_F(UiKitTest, TextsTakeTheirSizeAndColourAndSeeThroughLayersKeepTheirHue) {
  Text* text = ui_kit::AddText(ui_kit::Element(world, canvas.GetNode(), "Title", {0, 0}, {300, 80}), "Harbour", 48,
                               ui_kit::kFoam);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "Harbour");
  EXPECT_EQ(text->font_size, 48);
  EXPECT_EQ(text->color.r, ui_kit::kFoam.r);
  // Only the alpha changes. 0.5 has an exact float value, so a plain equality check is enough.
  const Color dim = ui_kit::WithAlpha(ui_kit::kInk, 0.5f);
  EXPECT_EQ(dim.r, ui_kit::kInk.r);
  EXPECT_EQ(dim.g, ui_kit::kInk.g);
  EXPECT_EQ(dim.b, ui_kit::kInk.b);
  EXPECT_EQ(dim.a, 0.5f);
}

}  // namespace
}  // namespace tw::test
