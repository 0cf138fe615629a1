/*
 * Tests when tweens move, what they write and in what order, by stepping a world in quarter-second
 * frames and comparing values after chosen frames. The step is exact in binary, which allows many
 * exact comparisons. Within a step a tween uses up its delay, reads its start if it has not begun,
 * writes the eased value, then runs the update and, at the end, the completion. Tweens made during
 * a frame wait for the next one, and those on game time follow the time scale while real-time ones
 * ignore it.
 */
#include <gtest/gtest.h>

#include "platform/core/component.hpp"
#include "tween_test_support.hpp"

namespace tw::test {
namespace {

TEST_F(TweenTest, MoveFollowsTheDefaultEaseAndLandsExactlyOnItsTarget) {
  Node* n = world.CreateNode("n");
  n->SetPosition({1, 1});
  TweenHandle h = Tween::Move(n, {9, 5}, 1.0f);

  Step();  // OutQuad at 0.25 is 0.4375
  // From 1 to 9 the distance is 8, so x is 1 + 3.5 = 4.5; y covers 4 and reaches 2.75.
  EXPECT_FLOAT_EQ(n->Position().x, 1 + 8 * 0.4375f);
  EXPECT_FLOAT_EQ(n->Position().y, 1 + 4 * 0.4375f);
  // At 0.75 s the tween must still be active; only the fourth quarter ends it.
  Step(2);
  EXPECT_TRUE(h.IsActive());
  Step();
  EXPECT_EQ(n->Position(), (Vec2{9, 5}));
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(Running(), 0);
}

// The parent sits at x = 100, so a local target of 2 must show up as 102 in world space. Mixing up
// the two spaces would send the child to the wrong place.
TEST_F(TweenTest, NodeTweensDriveLocalPositionAndScaleUnderAParent) {
  Node* parent = world.CreateNode("parent");
  parent->SetPosition({100, 0});
  Node* child = world.CreateNode("child", parent);
  Tween::LocalMove(child, {2, 0}, 0.5f);
  Tween::Scale(child, 3.0f, 0.5f).SetEase(Ease::Linear);
  Step();
  // Halfway from the default scale of 1 to 3.
  EXPECT_FLOAT_EQ(child->LocalScale().x, 2.0f);
  Step();
  EXPECT_EQ(child->LocalPosition(), (Vec2{2, 0}));
  EXPECT_EQ(child->Position(), (Vec2{102, 0}));
  EXPECT_EQ(child->LocalScale(), (Vec2{3, 3}));
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheFinalValueIsApplied) {
  float value = -1;
  Tween::Float(world, 0, 10, 0.5f, [&](float v) {
    value = v;
  }).OnUpdate([&] {
      // The cast cuts off the fraction: halfway through, the default OutQuad gives 0.75, so the
      // value 7.5 is logged as 7.
      events.push_back("update " + std::to_string(static_cast<int>(value)));
    }).OnComplete([&] { events.push_back("complete at " + std::to_string(static_cast<int>(value))); });
  Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"update 7", "update 10", "complete at 10"}));
}

// The part of a frame left over after the delay counts towards the tween; dropping it would make a
// tween's end depend on the frame length.
TEST_F(TweenTest, ADelayHoldsTheTweenThenItsLeftoverTimeCounts) {
  float value = -1;
  TweenHandle h = Tween::Float(world, 0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetDelay(0.3f);
  Step();
  EXPECT_EQ(value, -1) << "nothing is written during the delay";
  EXPECT_TRUE(h.IsActive());
  Step();  // 0.5 s in: 0.2 s past the delay
  // 0.3 is not exact in binary, so this comparison needs a tolerance.
  EXPECT_NEAR(value, 0.2f, 1e-6f);
  Step(4);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(h.IsActive());
}

// The start is read when the delay ends. Halfway from 4 to 10 is 7; a start read at the call would
// have been 0 and given 5.
TEST_F(TweenTest, ADelayedMoveStartsFromWhereTheNodeIsWhenTheDelayEnds) {
  Node* n = world.CreateNode("n");
  Tween::Move(n, {10, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step();
  n->SetPosition({4, 0});  // moved while the tween waits
  Step(2);                 // the delay ends, then a quarter second of the move
  EXPECT_FLOAT_EQ(n->Position().x, 7.0f);
}

TEST_F(TweenTest, ADelayedCallRunsWhenItsTimeIsUp) {
  TweenHandle h = Tween::Delay(world, 0.75f, [&] { events.push_back("called"); });
  Step(2);
  EXPECT_TRUE(events.empty());
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"called"}));
  // Steps well past the deadline to show that the call is not repeated.
  Step(4);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, AtTimeScaleZeroGameTimeTweensStandStillWhileRealTimeOnesGoOn) {
  float game = -1, real = -1;
  bool game_delay = false, real_delay = false;
  Tween::Float(world, 0, 1, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
  Tween::Float(world, 0, 1, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
  Tween::Delay(world, 0.5f, [&] { game_delay = true; });
  Tween::Delay(world, 0.5f, [&] { real_delay = true; }).SetRealTime();
  Step();
  world.SetTimeScale(0);
  // Three frames take the real-time tween from 0.25 to 1 and its delay past 0.5 s, while both
  // game-time ones stay at 0.25 s.
  Step(3);
  EXPECT_EQ(game, 0.25f);
  EXPECT_EQ(real, 1.0f);
  EXPECT_FALSE(game_delay);
  EXPECT_TRUE(real_delay);

  world.SetTimeScale(1);
  Step();
  EXPECT_EQ(game, 0.5f) << "the game-time tween picks up where it stood";
  // 0.25 s from before the stop and 0.25 s from after it add up to the delay of 0.5 s.
  EXPECT_TRUE(game_delay);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextOne) {
  float second = -1;
  Tween::Delay(world, 0.25f,
               [&] { Tween::Float(world, 0, 1, 1.0f, [&](float v) { second = v; }).SetEase(Ease::Linear); });
  Step();
  EXPECT_EQ(second, -1) << "made in the tween phase, after its own turn";
  Step();
  EXPECT_EQ(second, 0.25f);

  struct Starter : Component {
    float* out = nullptr;
    void OnStart() override {
      // Copies the pointer into the callback, so the setter writes to the test's variable without
      // going through the component.
      Tween::Float(this, 0, 1, 1.0f, [o = out](float v) { *o = v; }).SetEase(Ease::Linear);
    }
  };
  float from_frame = -1;
  // The pointer is set after AddComponent returns, which works because OnStart runs only in the
  // following Step.
  world.CreateNode("starter")->AddComponent<Starter>()->out = &from_frame;
  Step();
  EXPECT_EQ(from_frame, -1) << "made in this frame's callbacks: no time has passed for it yet";
  Step();
  EXPECT_EQ(from_frame, 0.25f);
}

TEST_F(TweenTest, TweensStepInCreationOrderSoTheLaterOneWritesLast) {
  float value = 0;
  Tween::Float(world, 0, 1, 1.0f, [&](float v) { value = v; });
  Tween::Float(world, 5, 6, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
  Step();
  EXPECT_EQ(value, 5.25f);
}

// A duration of zero or less must not be used as a divisor; such a tween goes straight to its
// final value and completes in its first step.
TEST_F(TweenTest, ZeroAndNegativeDurationsLandOnTheirFirstStep) {
  float a = -1, b = -1;
  Tween::Float(world, 0, 3, 0.0f, [&](float v) { a = v; }).OnComplete([&] { events.push_back("a"); });
  Tween::Float(world, 0, 4, -1.0f, [&](float v) { b = v; }).OnComplete([&] { events.push_back("b"); });
  Step();
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(b, 4.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TweenTest, VectorAndColourTweensMixEveryChannel) {
  Vec2 v;
  Color c;
  Tween::Vector(world, {0, 0}, {4, -8}, 1.0f, [&](Vec2 x) { v = x; }).SetEase(Ease::Linear);
  Tween::Color(world, Color{1, 0, 0, 0}, Color{0, 1, 0.5f, 1}, 1.0f, [&](Color x) { c = x; }).SetEase(Ease::Linear);
  // Half of one second, so every channel must be the midpoint, for instance 0 to 0.5 gives 0.25.
  // These values are exact in binary.
  Step(2);
  EXPECT_EQ(v, (Vec2{2, -4}));
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.25f, 0.5f}));
}

TEST_F(TweenTest, AGetterSetterTweenReadsItsStartWhenItStarts) {
  struct Slider {
    float value = 0.2f;
  } slider;
  Tween::To(
      world, [&] { return slider.value; }, [&](float v) { slider.value = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear);
  slider.value = 0.6f;  // changed after the call, before the tween's first step
  // The start is read once, at the first step: 0.6 plus half of 0.4 is 0.8. A start read at the
  // call would give 0.6, and one read again at every step would give 0.85.
  Step(2);
  EXPECT_FLOAT_EQ(slider.value, 0.8f);
}

}  // namespace
}  // namespace tw::test
