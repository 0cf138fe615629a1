/*
 * Checks the scraping stage: what a knife touch does to a scale, how fallen scales add value, when
 * a fish carries bonus scales and how pointer speed is measured and counted. Most touches are
 * delivered by calling TouchedBy with a chosen point, and one case drags the pointer through the
 * input system to cover the same path from end to end. The bonus rule, the speed meter and the
 * overlay are also tested on their own, without the processing scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "processing/bonus_scale_rule.hpp"
#include "processing/display_mouse_speed.hpp"
#include "processing/item_scales.hpp"
#include "processing/knife_movement.hpp"
#include "processing/mouse_speed.hpp"
#include "processing_fixture.hpp"

namespace tw::test {
namespace {

struct SwipeCase {
  const char* name;
  float speed;
  // Either 1 or 0, so that the random draw cannot change the outcome of a case.
  float break_chance;
  // A touch counts only from the left of the scale; from the right it neither breaks nor wears it,
  // whatever the chance.
  bool knife_left_of_scale;
  bool broken;
  float durability_after;  // of a fresh scale of durability 2, hit by damage 1
};

class ScaleHit : public ProcessingFixture, public ::testing::WithParamInterface<SwipeCase> {};

// The kitchen knife: damage 1, maximum speed 1200. Mackerel scales start at durability 2.
TEST_P(ScaleHit, SwipeSpeedAgainstTheKnifesMaximum) {
  const SwipeCase& c = GetParam();
  StartHub();
  AddCaught(SpeciesNamed("Mackerel"));
  EnterProcessing();
  // Scales ignore the knife just after they appear, so the touch has to wait until that time is
  // over.
  Run(0.3);
  Node* knife = Scene().obj_Knife.Get();
  ASSERT_NE(knife, nullptr);
  KnifeMovement& movement = *knife->GetComponent<KnifeMovement>();
  ASSERT_EQ(movement.knifeMaxSpeed, 1200);
  ASSERT_EQ(movement.knifeDamage, 1);
  ScaleHealth& scale = *LiveScales().front();
  ASSERT_EQ(scale.Durability(), 2);
  scale.breakScaleChance = c.break_chance;
  // No frame runs between this line and the touch, so the meter cannot overwrite the chosen speed.
  movement.mouseSpeedScript.Get()->mouseSpeed = c.speed;
  const std::size_t live = LiveScales().size();
  // Only the touch point passed to the scale is moved, by 0.1 units to one side; the knife node
  // stays where it is.
  const Vec2 at = scale.GetNode().Position() + Vec2{c.knife_left_of_scale ? -0.1f : 0.1f, 0};
  scale.TouchedBy(*knife, at);
  EXPECT_EQ(scale.GetIsBroken(), c.broken);
  EXPECT_EQ(scale.Durability(), c.durability_after);
  EXPECT_EQ(LiveScales().size(), c.broken ? live - 1 : live);
  EXPECT_EQ(Scene().totalValue, 0) << "neither a broken nor a worn scale adds value";
}

// The maximum itself does not break: 1200 wears the scale from 2 to 1, while 1201 breaks it and
// leaves its durability at 2. A fast swipe whose draw yields no break wears the scale like a slow
// one.
INSTANTIATE_TEST_SUITE_P(Speeds, ScaleHit,
                         ::testing::Values(SwipeCase{"Still", 0, 1, true, false, 1},
                                           SwipeCase{"JustBelow", 1199, 1, true, false, 1},
                                           SwipeCase{"AtTheMaximum", 1200, 1, true, false, 1},
                                           SwipeCase{"JustAbove", 1201, 1, true, true, 2},
                                           SwipeCase{"Flick", 5000, 1, true, true, 2},
                                           SwipeCase{"FlickThatDrawsNoBreak", 5000, 0, true, false, 1},
                                           SwipeCase{"FromTheHeadSide", 0, 1, false, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class Scales : public ProcessingFixture {};

TEST_F(Scales, DurabilityFallsByDamageAndAFallenScaleAddsItsValueOnce) {
  StartHub();
  AddCaught(SpeciesNamed("Sea Bream"));  // durability 3, value 2.5
  EnterProcessing();
  Run(0.3);
  Node& knife = *Scene().obj_Knife.Get();
  // Damage 2 takes the durability from 3 to 1 and then to -1, so it is not clamped at zero.
  knife.GetComponent<KnifeMovement>()->knifeDamage = 2;
  ScaleHealth& scale = *LiveScales().front();
  const Vec2 left = scale.GetNode().Position() - Vec2{0.1f, 0};
  scale.TouchedBy(knife, left);
  EXPECT_EQ(scale.Durability(), 1);
  scale.TouchedBy(knife, left);
  EXPECT_EQ(scale.Durability(), -1);
  // The scale has already fallen. A total of 2.5 and not 5 shows that a further touch adds
  // nothing.
  scale.TouchedBy(knife, left);
  EXPECT_FLOAT_EQ(Scene().totalValue, 2.5f);
  const std::vector<ScaleHealth*> live = LiveScales();
  EXPECT_EQ(std::count(live.begin(), live.end(), &scale), 0);
}

TEST_F(Scales, TheKnifeDoesNothingInTheScalesFirstMoments) {
  StartHub();
  AddCaught(SpeciesNamed("Mackerel"));
  // Loaded directly instead of through EnterProcessing to catch the short time in which the knife
  // exists but the scales still ignore it. The touch comes from the left, the side that normally
  // wears a scale, so only the timing can explain the unchanged durability.
  ASSERT_TRUE(world.LoadSceneNow(2));
  Run(1.05);
  Node* knife = Scene().obj_Knife.Get();
  ASSERT_NE(knife, nullptr);
  ScaleHealth& scale = *LiveScales().front();
  scale.TouchedBy(*knife, scale.GetNode().Position() - Vec2{0.1f, 0});
  EXPECT_EQ(scale.Durability(), 2);
}

TEST_F(Scales, ARealSwipeThroughTheWindowScrapesTheScalesItCrosses) {
  StartHub();
  AddCaught(SpeciesNamed("Sardine"));
  EnterProcessing();
  Run(0.3);
  const std::size_t before = LiveScales().size();
  const Camera2D& camera = *Camera2D::Main(world);
  const Vec2 centre = Scene().targetPosition;
  InputSystem& input = Input();
  // A slow drag, tail to head, along the fish's middle.
  input.Apply(world, {InputEvent::Type::PointerDown, camera.WorldToScreen(centre - Vec2{3, 0}), ""});
  // 121 moves of 0.05 units, one a frame, lead from 3 units left of the centre to 3 units right.
  // The pace matters: a fast swipe can break scales, and a broken scale adds no value, which the
  // last check needs.
  for (int i = 0; i <= 120; ++i) {
    input.Apply(world, {InputEvent::Type::PointerMove, camera.WorldToScreen(centre + Vec2{-3 + i * 0.05f, 0}), ""});
    Frames(1);
  }
  input.Apply(world, {InputEvent::Type::PointerUp, camera.WorldToScreen(centre + Vec2{3, 0}), ""});
  Frames(1);
  EXPECT_LT(LiveScales().size(), before);
  EXPECT_GT(Scene().totalValue, 0);
}

TEST(BonusScaleRule, EveryKthProcessedFishCarriesABonusSet) {
  std::vector<int> with_bonus;
  // Fish 0 is a multiple of 3 as well, but carries no bonus. For fish 6 the round is 6 / 3 = 2,
  // which is the count_random checked below. An interval of zero or less switches the bonus off.
  for (int n = 0; n < 12; ++n)
    if (BonusScaleFor(n, 3).have_new_scale) with_bonus.push_back(n);
  EXPECT_EQ(with_bonus, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(BonusScaleFor(6, 3).count_random, 2);
  EXPECT_FALSE(BonusScaleFor(0, 1).have_new_scale);
  EXPECT_TRUE(BonusScaleFor(1, 1).have_new_scale);
  EXPECT_FALSE(BonusScaleFor(5, 0).have_new_scale);
  EXPECT_FALSE(BonusScaleFor(5, -2).have_new_scale);
}

TEST(BonusScaleRule, TheDrawReachesFurtherKindsAsTheRoundsGrow) {
  // The seed makes the 200 draws repeatable. Round 1 allows only kind 1 and round 2 adds kind 2,
  // while round 9 still stops at kind 3.
  Random::Global().Seed(7);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(DrawBonusScaleType(1), 1);
    const int two = DrawBonusScaleType(2);
    EXPECT_TRUE(two == 1 || two == 2);
    const int many = DrawBonusScaleType(9);
    EXPECT_TRUE(many >= 1 && many <= 3);
  }
}

TEST_F(Scales, ARunOfFishCountsAtArrivalAndShowsTheBonusSetOnEveryKth) {
  StartHub();
  // With an interval of 2 the bonus shows on the third and fifth fish, not the second and fourth.
  // The counter already includes the fish on the board, but the rule goes by the fish before it:
  // 0, 1, 2, 3, 4, of which 2 and 4 qualify.
  Inventory().count_fish_to_new_scale = 2;
  std::vector<bool> bonus;
  for (int fish = 0; fish < 5; ++fish) {
    AddCaught(Species(0));
    EnterProcessing();
    EXPECT_EQ(DataGameManager::Instance()->GetCountFishScaled(), fish + 1);
    bool shown = false;
    for (const auto& set : Scene().instantiatedFish.Get()->list_item_scales_bn)
      shown = shown || set.Get()->GetNode().ActiveFlag();
    bonus.push_back(shown);
    const int defaults = static_cast<int>(Scene().instantiatedFish.Get()->item_sacles_df.Get()->list_scale.size());
    // The scene's total exceeds the default set exactly when a bonus set is shown, so bonus scales
    // are part of that total.
    EXPECT_EQ(Scene().numOfScales > defaults, shown);
    // Each fish is taken through scraping, cooking and the return to the boat, so that the next
    // round can enter the scene with a new one.
    ScrapeAll();
    CookAt(0.5f);
    Panel()->OnReturnToBoat();
    Frames(1);
  }
  EXPECT_EQ(bonus, (std::vector<bool>{false, false, true, false, true}));
}

TEST(MouseSpeedMeter, APeakIsHeldAndAFrameWithoutTimeMeasuresNothing) {
  World world;
  MouseSpeed& meter = *world.CreateNode("Meter")->AddComponent<MouseSpeed>();
  // The first sample only sets the starting point. The second covers 500 units in 1/60 s, which
  // gives 500 * 60 = 30000.
  meter.Measure({0, 0}, 1 / 60.0f);
  meter.Measure({500, 0}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(meter.GetMouseSpeed(), 30000);
  // One unit in a frame is a speed of 60, far below the peak, so the held value stays.
  meter.Measure({501, 0}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(meter.GetMouseSpeed(), 30000) << "held";
  // The position moves on to 600 + 99 * 50 = 5550 while no time passes, so there is no speed to
  // work out and the peak is left alone.
  for (int i = 0; i < 100; ++i) meter.Measure({600.0f + i * 50, 0}, 0);
  EXPECT_FLOAT_EQ(meter.GetMouseSpeed(), 30000);
  // Twelve frames of 1/60 s make up the 0.2 s hold. They stay at 5550, where the samples without
  // time ended; measuring from the older position 501 would instead give a jump of 5049 units and
  // a new peak.
  for (int i = 0; i < 12; ++i) meter.Measure({5550, 0}, 1 / 60.0f);
  EXPECT_FLOAT_EQ(meter.GetMouseSpeed(), 0) << "the peak drops after 0.2 s, and resuming measured only its own frame";
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

TEST(SpeedOverlay, EachFrameCountsInEveryBandItExceeds) {
  World world;
  DisplayMouseSpeed& overlay = *world.CreateNode("Overlay")->AddComponent<DisplayMouseSpeed>();
  std::string text;
  // 2500 exceeds all five limits, so each count reaches 24. The single 1300 exceeds only 800 and
  // 1200, which lifts those two to 25, and the highest speed stays at 2500.
  for (int i = 0; i < 24; ++i) text = overlay.Count(2500);
  text = overlay.Count(1300);
  EXPECT_EQ(text,
            "Highest Speed: 2500.00 | Current Speed: 1300.00\n"
            "Over 800: 25 | Over 1200: 25 | Over 1400: 24 | Over 1600: 24 | Over 2000: 24");
}

}  // namespace
}  // namespace tw::test
