/*
 * Tests images, canvases, groups, buttons and text, both in what they draw and in which of them
 * receives a press. Drawing is checked by counting or sampling pixels after a frame, using surface
 * coordinates whose y runs down. Presses are checked through a recording handler, click counters
 * or Raycast, with y running up. Most elements are centred at (270, 480), which is the same point
 * in both systems.
 */
#include <gtest/gtest.h>

#include "../render/pixels.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/text.hpp"
#include "ui_fixture.hpp"

namespace tw::test {
namespace {

using WidgetsTest = UiFixture;

/// Records the pointer events it receives.
class Recorder : public Component, public PointerHandler {
 public:
  std::vector<std::string> seen;
  void OnPointerDown(const PointerEvent&) override { seen.push_back("down"); }
  void OnDrag(const PointerEvent& e) override { seen.push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); }
  void OnPointerUp(const PointerEvent&) override { seen.push_back("up"); }
};

// Counts the pixels within 0.05 of the given colour in a box of surface coordinates, leaving out
// most blended edge pixels.
int Covered(OffscreenBackend& b, int x0, int y0, int x1, int y1, Color c) {
  return CountPixels([&](int x, int y) { return b.Pixel(x, y); }, x0, y0, x1, y1,
                     [&](Color p) { return Near(p, c, 0.05f); });
}

TEST_F(WidgetsTest, AFillOfAQuarterCoversAQuarterOfTheRect) {
  // 400 x 400 canvas units = 200 x 200 pixels, centred: surface box (170, 380) to (370, 580).
  RectTransform* r = Element("Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  struct Case {
    Image::FillMethod method;
    int origin;
    bool sprite;
  };
  // Mixes methods and origins, with and without a sprite, as each combination must cover the same
  // area.
  const Case cases[] = {{Image::FillMethod::Horizontal, 0, false},
                        {Image::FillMethod::Horizontal, 1, true},
                        {Image::FillMethod::Vertical, 0, false},
                        {Image::FillMethod::Radial360, 2, false},
                        {Image::FillMethod::Radial360, 0, true}};
  Image* img = Solid(r, {1, 0, 0, 1});
  for (const Case& c : cases) {
    img->sprite = c.sprite ? Sprite::Load("white.svg") : nullptr;
    img->fill_method = c.method;
    img->fill_origin = c.origin;
    img->SetFillAmount(0.25f);
    Frames(1);
    // The box is 10 pixels larger than the bar on each side, so colour spilling out is counted
    // too. The expected area is 40000 / 4 = 10000 pixels, give or take 800.
    int covered = Covered(*backend, 160, 370, 380, 590, {1, 0, 0, 1});
    EXPECT_NEAR(covered, 200 * 200 / 4, 200 * 200 * 0.02) << static_cast<int>(c.method) << " origin " << c.origin;
  }
  // The loop ends on a radial fill, so method and origin are set back. A quarter from the left
  // covers x 170..220: 175 is inside it and 365 is not.
  img->fill_method = Image::FillMethod::Horizontal;
  img->fill_origin = 0;
  Frames(1);
  EXPECT_TRUE(Near(backend->Pixel(175, 480), {1, 0, 0, 1}));
  EXPECT_FALSE(Near(backend->Pixel(365, 480), {1, 0, 0, 1})) << "a left fill leaves the right side empty";
  img->SetFillAmount(3);
  EXPECT_FLOAT_EQ(img->FillAmount(), 1);
}

TEST_F(WidgetsTest, NativeSizeTakesTheSpritePixelSize) {
  RectTransform* r = Element("Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto* img = r->GetNode().AddComponent<Image>(Sprite::Load("white.svg"));
  // The rectangle goes from 10 x 10 to the sprite's 100 x 100 in canvas units; the canvas scale of
  // 0.5 plays no part.
  img->SetNativeSize();
  EXPECT_TRUE(Vec2::NearlyEqual(r->Size(), {100, 100}));
}

TEST_F(WidgetsTest, TheTopMostTargetTakesThePressAndKeepsItsDragsAndRelease) {
  RectTransform* back = Element("Back", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  Solid(back, Color::White());
  auto* back_rec = back->GetNode().AddComponent<Recorder>();
  // Created after Back, so it lies above it where they overlap, x 220..320 and y 430..530 on
  // screen.
  RectTransform* front = Element("Front", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Solid(front, Color::White());
  auto* front_rec = front->GetNode().AddComponent<Recorder>();
  // A handler on a parent gets presses on its children's graphics.
  RectTransform* icon = Element("Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {40, 40}, &back->GetNode());
  Solid(icon, Color::White());

  Press({270, 480});
  Move({300, 480});
  Move({500, 900});  // far outside: still the pressed one's
  Release({500, 900});
  // Each delta is measured from the previous event, not from the press: 300 - 270 = 30, then 500 -
  // 300 = 200. The release arrives although the pointer has left the element.
  EXPECT_EQ(front_rec->seen, (std::vector<std::string>{"down", "drag 30", "drag 200", "up"}));
  EXPECT_TRUE(back_rec->seen.empty());

  // (345, 555) is the middle of the icon and outside Front. The icon has no handler of its own, so
  // the press goes up to its parent's.
  Press({270 + 75, 480 + 75});
  Release({270 + 75, 480 + 75});
  EXPECT_EQ(back_rec->seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(WidgetsTest, AHigherSortOrderCanvasIsOnTop) {
  RectTransform* low = Element("Low", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  Image* low_img = Solid(low, Color::White());
  Canvas& popup = CreateCanvas(world, "Popup", 5);
  Node* n = world.CreateNode("Backdrop", &popup.GetNode());
  auto* r = n->AddComponent<RectTransform>();
  r->anchor_min = {0, 0};
  r->anchor_max = {1, 1};
  r->extra_size = {0, 0};
  Image* backdrop = Solid(r, {0, 0, 0, 0.5f});
  auto& ui = UiSystem::Ensure(world);
  EXPECT_EQ(ui.Raycast({270, 480}), backdrop);
  // The order is read at the next Raycast, without a frame. At -1 the popup falls below the
  // fixture's canvas, though it was created later and covers the whole window.
  popup.sort_order = -1;
  EXPECT_EQ(ui.Raycast({270, 480}), low_img);
}

TEST_F(WidgetsTest, CanvasGroupAlphaIsClampedFadesAndMayLetPressesThrough) {
  RectTransform* under = Element("Under", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  Image* under_img = Solid(under, {0, 0, 1, 1});
  RectTransform* over = Element("Over", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  Image* over_img = Solid(over, {1, 0, 0, 1});
  auto* group = over->GetNode().AddComponent<CanvasGroup>();
  // The 0.5 has to come last, because the pixel check after the loop relies on it: half of red
  // over blue gives (0.5, 0, 0.5).
  for (auto [set, read] : std::vector<std::pair<float, float>>{{2, 1}, {-1, 0}, {0.5f, 0.5f}}) {
    group->SetAlpha(set);
    EXPECT_FLOAT_EQ(group->Alpha(), read);
  }
  Frames(1);
  EXPECT_TRUE(Near(backend->Pixel(270, 480), {0.5f, 0, 0.5f, 1}, 0.03f)) << "half red over blue";

  auto& ui = UiSystem::Ensure(world);
  // Being half transparent does not let a press through; only blocks_raycasts does.
  EXPECT_EQ(ui.Raycast({270, 480}), over_img);
  group->blocks_raycasts = false;
  EXPECT_EQ(ui.Raycast({270, 480}), under_img);
  over->GetNode().AddComponent<Button>();
  // Set back so that interactable is tested by itself: the group switches off a button whose own
  // settings were not touched.
  group->blocks_raycasts = true;
  group->interactable = false;
  EXPECT_FALSE(over->GetNode().GetComponent<Button>()->IsInteractable());
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhenReleasedOnItself) {
  RectTransform* r = Element("Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  Solid(r, Color::White());
  auto* button = r->GetNode().AddComponent<Button>();
  int clicks = 0;
  button->on_click.Add([&] { ++clicks; });
  struct Case {
    Vec2 release;
    bool enabled;
    int clicks;
  };
  // The button covers x 220..320, so a release at 400 is outside and gives no click. In the last
  // case the press and release are both on it, but it is disabled.
  const Case cases[] = {{{270, 480}, true, 1}, {{400, 480}, true, 0}, {{270, 480}, false, 0}};
  for (const Case& c : cases) {
    clicks = 0;
    button->SetEnabled(c.enabled);
    Press({270, 480});
    Release(c.release);
    EXPECT_EQ(clicks, c.clicks) << c.release.x << " enabled " << c.enabled;
  }
}

TEST_F(WidgetsTest, TextDrawsUtf8InItsRectangleWithItsAlignment) {
  RectTransform* r = Element("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 200});
  // Mixes one-byte characters with accented letters and an emoji, which take two and four bytes in
  // UTF-8.
  auto* text = r->GetNode().AddComponent<Text>("Ça mord ! 🐟 Über");
  text->color = Color::White();
  text->font_size = 80;
  text->alignment = TextAlign::MiddleLeft;
  Frames(1);
  // The rectangle spans x 70..470, y 430..530 on the surface.
  auto white = [](Color c) { return c.r > 0.7f; };
  auto at = [&](int x, int y) { return backend->Pixel(x, y); };
  EXPECT_GT(CountPixels(at, 70, 430, 170, 530, white), 200) << "left-aligned text starts at the left";
  // Rows down to 420 lie above the rectangle with 10 pixels to spare, so text leaving it at the
  // top would be caught.
  EXPECT_EQ(CountPixels(at, 0, 0, 540, 420, white), 0);
  text->alignment = TextAlign::MiddleRight;
  // Short enough to leave the left part empty: right-aligned, it must keep clear of x 70..300 and
  // put its ink in the last 100 pixels.
  text->text = "42";
  Frames(1);
  EXPECT_EQ(CountPixels(at, 70, 430, 300, 530, white), 0);
  EXPECT_GT(CountPixels(at, 370, 430, 470, 530, white), 100);
}

}  // namespace
}  // namespace tw::test
