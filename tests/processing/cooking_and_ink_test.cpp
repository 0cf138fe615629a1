/*
 * Drives the processing scene through two stages: the cooking bar, where the marker's position at
 * the press decides the result, and the ink that has to be wiped off before the knife moves. The
 * band table tests CookingBand alone. The other cases start the hub, add caught fish, enter the
 * scene and then advance simulated time, so the fish must be added before the scene is entered.
 * Checks follow the nodes and texts that change with time, not just the returned state.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/paint/paintable_sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "processing/cooking_band.hpp"
#include "processing/cutting_and_burn.hpp"
#include "processing/done_scaling_button.hpp"
#include "processing/knife_movement.hpp"
#include "processing/squid_ink_ctrl.hpp"
#include "processing_fixture.hpp"

namespace tw::test {
namespace {

struct BandCase {
  float marker;
  FishBurnState band;
};

class CookingBandEdges : public ::testing::TestWithParam<BandCase> {};

TEST_P(CookingBandEdges, TheMarkerDecidesTheResult) { EXPECT_EQ(CookingBand(GetParam().marker), GetParam().band); }

INSTANTIATE_TEST_SUITE_P(Edges, CookingBandEdges,
                         ::testing::Values(BandCase{0, FishBurnState::re}, BandCase{0.3399f, FishBurnState::re},
                                           BandCase{0.34f, FishBurnState::ripe}, BandCase{0.6799f, FishBurnState::ripe},
                                           BandCase{0.68f, FishBurnState::burn}, BandCase{1, FishBurnState::burn},
                                           BandCase{-0.01f, FishBurnState::burn}));

class CookingBar : public ProcessingFixture {
 protected:
  // Returns as soon as the scales are scraped, so the bar is still in its opening shine and does
  // not yet take a press.
  void ReachTheBar() {
    StartHub();
    AddCaught(Species(0));
    EnterProcessing();
    ScrapeAll();
  }
  // An empty handle counts as not shown, so a false result does not prove that the node exists.
  bool Shown(const Handle<Node>& node) { return node.Get() && node.Get()->ActiveFlag(); }
  CuttingAndBurn& Cooking() { return *Scene().cutting_and_burn.Get(); }
};

TEST_F(CookingBar, TheBurnButtonWaitsForTheBarAndTheBurntFishAndTakesOnePress) {
  ReachTheBar();
  Button& burn = *Bar().button_burn.Get();
  EXPECT_FALSE(burn.Interactable());
  // Calls the handler directly instead of going through the disabled button, so the bar's own
  // guard is tested too.
  Bar().BurnBtn();
  EXPECT_FALSE(Bar().BurnPressed()) << "a press during the shine is ignored";
  Run(2.6);
  EXPECT_TRUE(burn.Interactable());
  ASSERT_NE(Cooking().Obj_fish_burn(), nullptr);
  EXPECT_FALSE(Scene().instantiatedFish.Get()->GetNode().ActiveFlag()) << "the burnt fish replaced the board fish";
  EXPECT_FALSE(Scene().obj_Knife.Get()->ActiveFlag());
  // The marker is put on the lowest ripe value, and with a speed of 0 later frames do not carry it
  // away.
  Marker().SetValue(0.34f);
  Bar().markerSpeed = 0;
  Bar().BurnBtn();
  EXPECT_FALSE(burn.Interactable());
  EXPECT_EQ(Scene().fish_burn_state, FishBurnState::ripe);
  EXPECT_FALSE(Cooking().Obj_fish_burn()->ActiveFlag());
  EXPECT_NE(Cooking().obj_meat.Get(), nullptr);
  EXPECT_TRUE(Shown(Cooking().obj_smoke_active));
  EXPECT_FALSE(Shown(Cooking().obj_smoke_meat));
  // The result text is up 0.6 s after the press while the panel is still missing; 2.7 s later, 3.3
  // s in all, the panel is there.
  Run(0.6);
  EXPECT_EQ(Bar().text_noti.Get()->text, "Success!");
  EXPECT_EQ(Panel(), nullptr);
  Run(2.7);
  EXPECT_NE(Panel(), nullptr);
}

TEST_F(CookingBar, ABurntFishSmokesTwiceAndFails) {
  ReachTheBar();
  // 0.68 is the first burnt value. The ripe result shows only obj_smoke_active, this one shows
  // obj_smoke_meat as well.
  CookAt(0.68f);
  EXPECT_EQ(Scene().fish_burn_state, FishBurnState::burn);
  EXPECT_EQ(Bar().text_noti.Get()->text, "Failed!");
  EXPECT_TRUE(Shown(Cooking().obj_smoke_meat));
  EXPECT_TRUE(Shown(Cooking().obj_smoke_active));
}

TEST_F(CookingBar, TheMarkerRunsThereAndBackUntilThePress) {
  ReachTheBar();
  Run(2.6);
  // Each starts at the opposite end of the range, so the final checks pass only if the marker was
  // really seen near both ends within the 240 frames.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    lowest = std::min(lowest, Marker().Value());
    highest = std::max(highest, Marker().Value());
  }
  EXPECT_LT(lowest, 0.05f);
  EXPECT_GT(highest, 0.95f);
}

TEST_F(CookingBar, TheNextFishButtonShowsOnlyWhenAFishWaitsAndItsDishFindsRoom) {
  StartHub();
  AddCaught(Species(0));
  AddCaught(Species(1));
  // Leaves exactly one free place. The first fish's dish takes it, so the second fish is waiting
  // but its dish would find no room.
  AddDishes(Capacity() - 1);
  EnterProcessing();
  ScrapeAll();
  CookAt(0.5f);
  EXPECT_FALSE(Panel()->nextFishButton.Get()->GetNode().ActiveFlag()) << "the ripe dish fills the last place";
  Panel()->OnBack();
  Frames(1);
  // Called only to free a place, so its result is dropped. The done button then brings the panel
  // up again, and this time the waiting fish has room.
  Inventory().getNextScaledFish();
  Scene().obj_done_button.Get()->GetComponent<DoneScalingButton>()->OnDoneButtonClick();
  Frames(1);
  EXPECT_TRUE(Panel()->nextFishButton.Get()->GetNode().ActiveFlag());
}

class SquidInk : public ProcessingFixture {
 protected:
  void Arrive(const std::string& name) {
    StartHub();
    AddCaught(SpeciesNamed(name));
    EnterProcessing();
  }
  SquidInkCtrl& Ink() { return *Scene().squid_ink_ctrl.Get(); }
  // Paints straight onto the ink sprite, past the towel and the pointer: one stroke from 6 units
  // left of its centre to 6 units right. This reaches the wiped ratio without simulating a long
  // drag.
  void WipeAll() {
    PaintableSprite& ink = *Ink().ink_paint.Get();
    const Vec2 c = ink.GetNode().Position();
    ink.PaintStroke(c - Vec2{6, 0}, c + Vec2{6, 0}, 6);
  }
};

TEST_F(SquidInk, OnlyTheSquidIsInked) {
  Arrive("Sardine");
  EXPECT_FALSE(Ink().Is_active());
  EXPECT_FALSE(Scene().CheckActiveInk());
}

TEST_F(SquidInk, TheKnifeStaysStillUntilTheInkIsWipedAndTheFingerLifts) {
  Arrive("Squid");
  ASSERT_TRUE(Ink().Is_active());
  Node& knife = *Scene().obj_Knife.Get();
  EXPECT_TRUE(knife.GetComponent<KnifeMovement>()->Frozen());
  const Vec2 rest = knife.Position();
  // Input events carry screen coordinates, so world points are converted through the scene's main
  // camera.
  const Camera2D& camera = *Camera2D::Main(world);
  Input().Apply(world, {InputEvent::Type::PointerDown, camera.WorldToScreen(Scene().targetPosition), ""});
  Run(1);
  EXPECT_EQ(knife.Position(), rest);
  EXPECT_NEAR(Ink().trs_towel.Get()->Position().x, Scene().targetPosition.x, 0.05f) << "the towel follows";
  WipeAll();
  Frames(2);
  EXPECT_GE(Ink().WipedRatio(), SquidInkCtrl::kWipedEnough);
  EXPECT_TRUE(Ink().Is_active()) << "the wipe ends only when the finger lifts";
  Input().Apply(world, {InputEvent::Type::PointerUp, camera.WorldToScreen(Scene().targetPosition), ""});
  Frames(1);
  EXPECT_FALSE(Ink().Is_active());
  // The finger that wiped has been lifted, so the knife needs a new press before it has anything
  // to follow.
  Input().Apply(world, {InputEvent::Type::PointerDown, camera.WorldToScreen(Scene().targetPosition), ""});
  Frames(2);
  EXPECT_NE(knife.Position(), rest) << "the knife follows once the ink is gone";
}

TEST_F(SquidInk, ALiftBeforeThePaintingStartsDoesNotEndTheWipe) {
  StartHub();
  AddCaught(SpeciesNamed("Squid"));
  // Loaded directly instead of through EnterProcessing, so the test can stop at 1.1 s, when the
  // ink is active and nothing is wiped. No pointer is ever pressed here, so a finger that is
  // merely up must not count as the end of a wipe.
  ASSERT_TRUE(world.LoadSceneNow(2));
  Run(1.1);
  ASSERT_TRUE(Ink().Is_active());
  EXPECT_EQ(Ink().WipedRatio(), 0);
  Run(0.4);
  EXPECT_TRUE(Ink().Is_active());
}

}  // namespace
}  // namespace tw::test
