/*
 * Tests sliders, scroll views and UI tweens by feeding in pointer events or running time and then
 * reading the values they drive. Two fixtures build their widget once in the constructor, after
 * the base has made the canvas, and record its events in a member the tests compare. Distances are
 * given in pixels but stored in canvas units, two to the pixel. Flings and tweens advance only
 * while frames run, whereas presses and drags act immediately.
 */
#include <gtest/gtest.h>

#include "platform/tween/tween.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_tween.hpp"
#include "ui_fixture.hpp"

namespace tw::test {
namespace {

// A slider from 0 to 10 with a fill bar; heard collects the values its change event reports.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    // 600 x 40 canvas units centred: screen x 120..420 at scale 0.5.
    RectTransform* r = Element("Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 40});
    Solid(r, Color::White());
    RectTransform* fill = Element("Fill", {0, 0}, {0, 0.5f}, {0, 0}, {0, 40}, &r->GetNode());
    // The fill spans the slider's full height, and its width comes from anchor_max.x alone, which
    // the slider moves. That is why extra_size is cleared next: the 40 passed above would add to
    // the stretched height and make it 80.
    fill->anchor_max = {0, 1};
    fill->extra_size = {0, 0};
    slider = r->GetNode().AddComponent<Slider>();
    slider->fill_rect = Handle<RectTransform>(fill);
    slider->SetRange(0, 10);
    // Added after SetRange, so heard holds only what the tests themselves cause.
    slider->on_value_changed.Add([this](float v) { heard.push_back(v); });
    // The local variable hides the member of the same name, hence the explicit this.
    this->fill = fill;
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, ValueIsClampedAndTheFillFollows) {
  struct Case {
    float set;
    float value;
  };
  // Values outside the range are pulled to the nearer end, and the event carries the clamped
  // value: -3 is heard as 0 and 14 as 10.
  const Case cases[] = {{2.5f, 2.5f}, {-3, 0}, {14, 10}};
  for (const Case& c : cases) {
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    EXPECT_FLOAT_EQ(fill->anchor_max.x, c.value / 10);
  }
  EXPECT_EQ(heard, (std::vector<float>{2.5f, 0, 10}));
  slider->SetValue(10);
  EXPECT_EQ(heard.size(), 3u) << "no change, no event";
  slider->whole_numbers = true;
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->Value(), 4);
}

TEST_F(SliderTest, PressAndDragSetTheValueUnlessNotInteractable) {
  // 75 of the slider's 300 pixels is a quarter of the range, so 2.5. The drag below goes 50 pixels
  // past the right end and stops at 10.
  Press({120 + 75, 480});
  EXPECT_NEAR(slider->Value(), 2.5f, 1e-4f);
  Move({420 + 50, 480});
  EXPECT_FLOAT_EQ(slider->Value(), 10);
  Release({420, 480});
  slider->interactable = false;
  // The left end would set 0 if the press were taken.
  Press({120, 480});
  Release({120, 480});
  EXPECT_FLOAT_EQ(slider->Value(), 10);
}

// A scroll view whose content starts with one clickable cell. The content hangs from the
// viewport's top edge, so a growing anchor_offset.y moves it up and shows what lies further down.
class ScrollTest : public UiFixture {
 protected:
  ScrollTest() {
    // A 600 x 800 viewport centred (screen y 280..680) over a 600 x 2000 content: it can scroll 1200.
    RectTransform* v = Element("Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 800});
    // The image gives the viewport something to hit, so a drag can also start where no cell is.
    Solid(v, {0.2f, 0.2f, 0.2f, 1});
    v->GetNode().AddComponent<RectMask>();
    content = Element("Content", {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 2000}, &v->GetNode());
    RectTransform* cell = Element("Cell", {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 200}, &content->GetNode());
    Solid(cell, {1, 0, 0, 1});
    button = cell->GetNode().AddComponent<Button>();
    button->on_click.Add([this] { ++clicks; });
    scroll = v->GetNode().AddComponent<ScrollView>();
    scroll->content = Handle<RectTransform>(content);
  }
  RectTransform* content = nullptr;
  ScrollView* scroll = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, DraggingOverAButtonScrollsInsteadOfClicking) {
  // The cell covers screen y 580..680 at the viewport's top.
  Press({270, 630});
  Move({270, 640});  // within the tap slack: still the button's press
  EXPECT_TRUE(button->IsPressed());
  // Past the slack the scroll view takes the press over from the button. The content moves by the
  // whole distance since the press, the first 10 pixels included.
  Move({270, 730});
  EXPECT_FALSE(button->IsPressed());
  EXPECT_NEAR(content->anchor_offset.y, 200, 1e-3f) << "100 pixels up = 200 canvas units";
  Release({270, 730});
  EXPECT_EQ(clicks, 0);
  Move({270, 730});
  // The cell now covers screen y 680..780, so this tap lands on the bare viewport.
  Press({270, 630});
  Release({270, 630});
  EXPECT_EQ(clicks, 0) << "the cell moved up and out from under that point";
}

TEST_F(ScrollTest, TheContentStaysWithinItsEndsAndAFlingSlowsDown) {
  Press({270, 400});
  Move({270, 100});  // 300 px down: would go above the top
  EXPECT_FLOAT_EQ(content->anchor_offset.y, 0);
  Move({270, 1000});
  Move({270, 1900});
  // 1900 is 1500 pixels above the press, or 3000 canvas units, far more than the 2000 - 800 = 1200
  // there is to scroll.
  EXPECT_FLOAT_EQ(content->anchor_offset.y, scroll->MaxScroll());
  Release({270, 1900});
  EXPECT_FLOAT_EQ(scroll->MaxScroll(), 1200);

  // Starts the fling from the middle: at either end the limit could stop it at once. The frames
  // between the moves let time pass, without which the drag would have no speed.
  content->anchor_offset.y = 600;
  Press({270, 400});
  Frames(1);
  Move({270, 420});
  Frames(1);
  Move({270, 440});
  Release({270, 440});
  float after_release = content->anchor_offset.y;
  EXPECT_GT(scroll->Velocity(), 0);
  Frames(10);
  float moved = content->anchor_offset.y - after_release;
  EXPECT_GT(moved, 0) << "the fling carries on";
  Run(5);
  // Asks for exactly 0, so a speed that merely fades towards zero does not pass.
  EXPECT_EQ(scroll->Velocity(), 0) << "and comes to rest";
}

TEST_F(ScrollTest, TheViewportClipsTheContent) {
  content->anchor_offset.y = 100;  // the cell pokes 50 px above the viewport
  Frames(1);
  // Pixel counts rows from the top while screen y counts from the bottom, hence 960 - y. The cell
  // covers y 630..730 and the viewport ends at 680, so 660 shows it and 700 must not.
  EXPECT_TRUE(backend->Pixel(270, 960 - 660).r > 0.9f);
  EXPECT_FALSE(backend->Pixel(270, 960 - 700).r > 0.9f) << "above the viewport nothing of the cell shows";
  // The mask cuts hit testing as well as drawing, so a clipped part cannot be pressed.
  EXPECT_EQ(UiSystem::Ensure(world).Raycast({270, 700}), nullptr);
}

using UiTweenTest = UiFixture;

TEST_F(UiTweenTest, TweensMoveUiValuesAndDieWithTheirElement) {
  RectTransform* r = Element("Belt", {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 200}, {100, 100});
  Image* img = Solid(r, Color::White());
  img->fill_method = Image::FillMethod::Horizontal;
  img->SetFillAmount(0);
  auto* group = r->GetNode().AddComponent<CanvasGroup>();
  UiTween::AnchorPosX(r, 200, 0.5f).SetEase(Ease::Linear);
  UiTween::Size(r, {300, 100}, 0.5f);
  UiTween::Fill(img, 1, 0.5f);
  UiTween::Alpha(group, 0, 0.5f).SetRealTime();
  world.SetTimeScale(0);
  // Longer than the 0.5 second tweens, so the real-time one finishes while the others have not
  // moved. They get their own 0.6 seconds once the time scale is back at 1.
  Run(0.6);
  EXPECT_FLOAT_EQ(r->anchor_offset.x, 1000) << "game-time tweens stand still at time scale 0";
  EXPECT_FLOAT_EQ(group->Alpha(), 0) << "real-time ones go on";
  world.SetTimeScale(1);
  Run(0.6);
  EXPECT_FLOAT_EQ(r->anchor_offset.x, 200);
  EXPECT_TRUE(Vec2::NearlyEqual(r->Size(), {300, 100}));
  EXPECT_FLOAT_EQ(img->FillAmount(), 1);

  UiTween::AnchorPosY(r, 900, 1);
  world.Destroy(&r->GetNode());
  Run(1.2);  // the tween is killed with its element and never touches it
}

}  // namespace
}  // namespace tw::test
