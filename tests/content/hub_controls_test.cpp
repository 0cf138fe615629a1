/*
 * Exercises the hub's touch controls: the floating joystick that steers the walker, and the belt
 * of dishes that can be tapped to feed the customer. The joystick tests send pointer events either
 * straight to the handlers or through the input system, then compare the axes and the knob's
 * position. The belt tests fill the inventory, open the belt by standing in the feeding zone or by
 * calling the panel, and read the item list, whose order follows the dish queue. Taps need a
 * customer counter in the world, and a tap is refused while an earlier feeding still runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/hub_fixture.hpp"
#include "fishing/item_ui_tray.hpp"
#include "fishing/move_joystick_ui.hpp"
#include "platform/input/input_system.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw::test {
namespace {

// The stick rests at screen (40, 40) on its pixel canvas, so a circle point is the screen point less 40.
constexpr Vec2 kRest{40, 40};

PointerEvent At(Vec2 screen) { return {screen, {}, screen}; }

class HubControlsTest : public HubFixture {
 protected:
  void SetUp() override {
    StartHub();
    TutorialMenu::Instance()->index_tut = 10;
  }
  RectTransform& Knob() { return *Named("Stick").GetComponent<RectTransform>(); }
  RectTransform& Frame() { return *Named("Joystick").GetComponent<RectTransform>(); }
  MoveJoystickUI& Area() { return *world.FindComponent<MoveJoystickUI>(); }
};

// One drag and its result: local is the drag point measured from the circle's pivot, axes the
// expected Horizontal and Vertical, and knob the expected offset of the stick from its centre.
struct AxisCase {
  Vec2 pivot;
  Vec2 local;
  Vec2 axes;
  Vec2 knob;
};

// Across the 280 wide circle an axis runs from -1 to 1: local x 70 from a left pivot gives 70 /
// 280 * 2 - 1 = -0.5. The axes are clamped one by one, but the direction used for the knob is
// shortened to length 1 and scaled by 280 / 3. Axes (-1, -0.5) have length 1.118, so the knob goes
// to (-0.894, -0.447) * 93.33 = (-83.48, -41.74).
TEST_F(HubControlsTest, EachAxisIsClampedOnItsOwnAndTheKnobStaysInTheCircle) {
  const AxisCase cases[] = {
      {{0, 0}, {140, 140}, {0, 0}, {0, 0}},
      {{0, 0}, {280, 140}, {1, 0}, {93.333f, 0}},
      {{0, 0}, {420, 140}, {1, 0}, {93.333f, 0}},
      {{0, 0}, {280, 280}, {1, 1}, {66.0f, 66.0f}},
      {{0, 0}, {0, 70}, {-1, -0.5f}, {-83.48f, -41.74f}},
      {{1, 1}, {-280, 0}, {-1, 1}, {-66.0f, 66.0f}},
      {{1, 1}, {-140, -140}, {0, 0}, {0, 0}},
  };
  RectTransform& circle = *Named("OutCircle").GetComponent<RectTransform>();
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.local.x) + ", " + std::to_string(c.local.y));
    circle.pivot = c.pivot;
    // Screen position of the pivot. For pivot (1, 1) it is (320, 320), so local (-280, 0) is a
    // drag at (40, 320), which must read as axes (-1, 1).
    const Vec2 corner = kRest + Vec2{280 * c.pivot.x, 280 * c.pivot.y};
    Stick().OnDrag(At(corner + c.local));
    EXPECT_NEAR(Stick().Horizontal, c.axes.x, 1e-4);
    EXPECT_NEAR(Stick().Vertical, c.axes.y, 1e-4);
    EXPECT_LE(Stick().InputDirection.Length(), 1.0001f);
    EXPECT_NEAR(Knob().anchor_offset.x, c.knob.x, 0.1);
    EXPECT_NEAR(Knob().anchor_offset.y, c.knob.y, 0.1);
  }
  // The release point lies far outside the circle, so this also shows that its position has no
  // effect on the reset.
  Stick().OnPointerUp(At({900, 900}));
  EXPECT_EQ(Stick().Horizontal, 0);
  EXPECT_EQ(Stick().Vertical, 0);
  EXPECT_EQ(Knob().anchor_offset.x, 0);
  EXPECT_FALSE(Stick().IsTouched);
}

TEST_F(HubControlsTest, TheFloatingStickComesUnderTheFingerAndGoesBackOnRelease) {
  Area().OnPointerDown(At({500, 300}));
  // The frame moves so that the finger is at the circle's centre, 140 from its corner: 500 - 140 =
  // 360 and 300 - 140 = 160.
  EXPECT_FLOAT_EQ(Frame().anchor_offset.x, 360);
  EXPECT_FLOAT_EQ(Frame().anchor_offset.y, 160);
  // The press alone moves no axis.
  EXPECT_EQ(Stick().Horizontal, 0);
  // A drag 140 to the right reaches the rim: 640 - 360 = 280 across the circle is axis 1, while
  // the height stays at the centre and gives 0.
  Area().OnDrag(At({640, 300}));
  EXPECT_NEAR(Stick().Horizontal, 1, 1e-4);
  EXPECT_NEAR(Stick().Vertical, 0, 1e-4);
  Area().OnPointerUp(At({640, 300}));
  EXPECT_EQ(Frame().anchor_offset.x, kRest.x);
  EXPECT_EQ(Frame().anchor_offset.y, kRest.y);
  EXPECT_EQ(Stick().Horizontal, 0);
}

TEST_F(HubControlsTest, TheRealPointerDrivesTheFloatingStickAndTheBoat) {
  // The same gesture through the UI's pointer routing: press in the control area beside the resting stick, drag
  // left, hold, release.
  InputSystem& input = world.EnsureSystem<InputSystem>();
  const float start = Walker().GetNode().LocalPosition().x;
  input.Apply(world, {InputEvent::Type::PointerDown, {450, 400}, ""});
  Frames(1);
  EXPECT_FLOAT_EQ(Frame().anchor_offset.x, 310);
  // The frame now starts at x 310, so 300 lies just left of the circle and the axis is clamped to
  // -1.
  input.Apply(world, {InputEvent::Type::PointerMove, {300, 400}, ""});
  // The finger is held without new events; the axis must keep its value and go on moving the
  // walker.
  Frames(30);
  EXPECT_NEAR(Stick().Horizontal, -1, 1e-4);
  EXPECT_LT(Walker().GetNode().LocalPosition().x, start);
  input.Apply(world, {InputEvent::Type::PointerUp, {300, 400}, ""});
  Frames(2);
  EXPECT_EQ(Stick().Horizontal, 0);
  EXPECT_EQ(Walker().WalkDirection, 0);
  EXPECT_EQ(Frame().anchor_offset.x, kRest.x);
}

TEST_F(HubControlsTest, TheBeltShowsTheDishesFrontFirstWithTheirPortionAndValue) {
  AddDish(100);
  AddDish(300);
  AddDish(500);
  StandAt(ZoneX(InterationsHandler::kFeedingTrigger));
  ASSERT_TRUE(Panel().is_active_belt);
  ASSERT_EQ(Panel().list_item_ui_tray.size(), 3u);
  const char* texts[] = {"100", "300", "500"};
  const char* sprites[] = {"meat_small", "meat_medium", "meat_large"};
  for (size_t i = 0; i < 3; ++i) {
    ItemUITray& item = *Panel().list_item_ui_tray[i].Get();
    EXPECT_EQ(item.txt_count->text, texts[i]);
    // The sprite is compared with the item's own list by index; the names in sprites serve only as
    // the failure text.
    EXPECT_EQ(item.image_meat->sprite, item.spr_meat[i]) << sprites[i];
    EXPECT_EQ(item.fish_item, Inventory().scaledFish[i]);
  }
  Run(0.6);
  EXPECT_FLOAT_EQ(Panel().rect_belt->anchor_offset.x, ControlButton::kBeltShownX);
}

struct PortionCase {
  float value;
  int sprite;
  const char* text;
};

// The limits belong to the smaller portion: 150 is still sprite 0 and 450 still sprite 1. The
// sprite is chosen by the full value and the text by the cut one, so 150.9 shows "150" with sprite
// 1.
TEST_F(HubControlsTest, PortionThresholdsAndTextsCutTowardsZero) {
  const PortionCase cases[] = {{450, 1, "450"}, {150, 0, "150"}, {150.9f, 1, "150"}, {450.5f, 2, "450"}, {5, 0, "5"}};
  ItemUITray& item = *world.Instantiate("ItemUITray")->GetComponent<ItemUITray>();
  for (const PortionCase& c : cases) {
    SCOPED_TRACE(c.value);
    // A copy, because the species is shared, read-only authored data.
    auto dish = Species()->Clone();
    dish->value = c.value;
    item.Init(dish);
    EXPECT_EQ(item.txt_count->text, c.text);
    EXPECT_EQ(item.image_meat->sprite, item.spr_meat[static_cast<size_t>(c.sprite)]);
  }
}

TEST_F(HubControlsTest, TheBeltIsBuiltOncePerVisitAndAServedDishStaysHidden) {
  auto* counter = world.CreateNode("Counter")->AddComponent<FakeCounter>();
  AddDish(100);
  AddDish(300);
  StandAt(ZoneX(InterationsHandler::kFeedingTrigger));
  ASSERT_EQ(Panel().list_item_ui_tray.size(), 2u);
  // Set to 7 so that the serving tap can be seen to advance the tutorial to 8.
  TutorialMenu::Instance()->index_tut = 7;
  Panel().list_item_ui_tray[0]->ClickMe();
  EXPECT_EQ(counter->fed.size(), 1u);
  EXPECT_EQ(Inventory().scaledFish.size(), 1u);
  EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), 8);
  EXPECT_FALSE(Panel().list_item_ui_tray[0]->GetNode().ActiveFlag());
  // A tap while that feeding runs keeps the dish.
  Panel().list_item_ui_tray[1]->ClickMe();
  EXPECT_EQ(counter->fed.size(), 1u);
  EXPECT_TRUE(Panel().list_item_ui_tray[1]->GetNode().ActiveFlag());

  StandAt(0);
  // Nothing here ends the feeding that the tap began, so the flag is cleared by hand.
  Walker().is_feeding = false;
  Run(0.6);
  EXPECT_FLOAT_EQ(Panel().rect_belt->anchor_offset.x, ControlButton::kBeltHiddenX);
  StandAt(ZoneX(InterationsHandler::kFeedingTrigger));
  // The inventory holds one dish by now. Two items on the belt therefore mean the list was kept
  // from the first visit, with the served item still hidden.
  EXPECT_EQ(Panel().list_item_ui_tray.size(), 2u);
  EXPECT_FALSE(Panel().list_item_ui_tray[0]->GetNode().ActiveFlag());
  EXPECT_TRUE(Panel().list_item_ui_tray[1]->GetNode().ActiveFlag());
}

// Places on the belt, as the anchored x of each item over the spacing; -1 for a served (hidden) dish.
std::vector<int> Places(ControlButton& panel) {
  // Rounds rather than cuts, so that an offset a hair below a whole place, such as 1.9999, still
  // counts as place 2.
  std::vector<int> places;
  for (const Handle<ItemUITray>& item : panel.list_item_ui_tray) {
    const Node& node = item->GetNode();
    places.push_back(node.ActiveFlag() ? static_cast<int>(std::lround(
                                             node.GetComponent<RectTransform>()->anchor_offset.x / panel.item_spacing))
                                       : -1);
  }
  return places;
}

struct BeltServeCase {
  int dishes;
  std::vector<int> served;  // belt items tapped, in order
  std::vector<int> places;  // then
};

// The belt shows places 0 to 2, and items from index 3 on wait past its end. With five dishes,
// serving item 2 lets item 3 into place 2, then serving item 0 lets item 4 into place 0, which
// gives {-1, 1, -1, 2, 0}.
TEST_F(HubControlsTest, ADishPastTheBeltsEndMovesUpIntoThePlaceAServedDishLeft) {
  const BeltServeCase cases[] = {
      {3, {1}, {0, -1, 2}},                      // within the belt nothing moves
      {5, {}, {0, 1, 2, 3, 4}},                  // nothing served: the last two wait past the end
      {5, {1}, {0, -1, 2, 1, 4}},                // the first waiting dish takes the free place
      {5, {2, 0}, {-1, 1, -1, 2, 0}},            // each freed place in turn, front of the queue first
      {7, {0, 1, 2}, {-1, -1, -1, 0, 1, 2, 6}},  // three served in turn: the next three, in queue order
      {4, {3, 0}, {-1, 1, 2, -1}},               // a waiting dish served from past the end frees no place
  };
  auto* counter = world.CreateNode("Counter")->AddComponent<FakeCounter>();
  for (const BeltServeCase& c : cases) {
    SCOPED_TRACE(c.dishes);
    // A bag as big as the case needs: the queue is filled past the starting bag's capacity.
    Inventory().scaledFish.clear();
    for (int i = 0; i < c.dishes; ++i) {
      auto dish = Species()->Clone();
      dish->scaled = true;
      dish->value = 100;
      Inventory().scaledFish.push_back(dish);
    }
    // A belt that has been built is kept, so its items are dropped and the belt is switched off
    // and on to build it from the new queue.
    Panel().list_item_ui_tray.clear();
    Panel().SetActiveBelt(false);
    Panel().SetActiveBelt(true);
    ASSERT_EQ(Panel().list_item_ui_tray.size(), static_cast<size_t>(c.dishes));
    for (int tapped : c.served) {
      Panel().list_item_ui_tray[static_cast<size_t>(tapped)]->ClickMe();
      // Ends the feeding at once; otherwise the next tap would be refused and its dish would stay
      // on the belt.
      Walker().is_feeding = false;
      Run(0.02);
    }
    EXPECT_EQ(Places(Panel()), c.places);
  }
  EXPECT_FALSE(counter->fed.empty());
}

TEST_F(HubControlsTest, HidingTheBeltDuringItsSlideInSlidesOutFromWhereItStood) {
  AddDish(100);
  Panel().SetActiveBelt(true);
  // A second request to show the belt, made while it is already sliding in, must be harmless.
  Panel().SetActiveBelt(true);
  Run(0.2);
  const float midway = Panel().rect_belt->anchor_offset.x;
  // The hidden position has the larger x, so a smaller value shows that the slide has begun.
  EXPECT_LT(midway, ControlButton::kBeltHiddenX);
  Panel().SetActiveBelt(false);
  Frames(1);
  // One frame after the turn, the belt must still be near where it stood. A jump to the shown
  // position before sliding out would land further left than this allows.
  EXPECT_GE(Panel().rect_belt->anchor_offset.x, midway - 60);
  Run(0.6);
  EXPECT_FLOAT_EQ(Panel().rect_belt->anchor_offset.x, ControlButton::kBeltHiddenX);
}

}  // namespace
}  // namespace tw::test
