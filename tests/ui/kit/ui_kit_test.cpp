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

TEST_F(UiKitTest, TextsTakeTheirSizeAndColourAndSeeThroughLayersKeepTheirHue) {
  Text* text = ui_kit::AddText(ui_kit::Element(world, canvas.GetNode(), "Title", {0, 0}, {300, 80}), "Harbour", 48,
                               ui_kit::kFoam);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "Harbour");
  EXPECT_EQ(text->font_size, 48);
  EXPECT_EQ(text->color.r, ui_kit::kFoam.r);
  const Color dim = ui_kit::WithAlpha(ui_kit::kInk, 0.5f);
  EXPECT_EQ(dim.r, ui_kit::kInk.r);
  EXPECT_EQ(dim.g, ui_kit::kInk.g);
  EXPECT_EQ(dim.b, ui_kit::kInk.b);
  EXPECT_EQ(dim.a, 0.5f);
}

}  // namespace
}  // namespace tw::test
