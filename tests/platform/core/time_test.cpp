/*
 * Steps a world with different time scales and frame lengths and checks which clocks, waits and
 * delayed calls move. Game time follows the scale and drives deltas, physics, WaitSeconds and
 * Invoke, while real time ignores it and drives WaitRealSeconds. The tests use Frames for a number
 * of frames and Run for a span of seconds.
 */
#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"

namespace tw::test {
namespace {

class TimeTest : public WorldFixture {};

struct Clocked : Component {
  std::vector<float> deltas;
  int game_waits = 0, real_waits = 0, physics = 0;
  Routine GameTicker() {
    for (;;) {
      co_await WaitSeconds(0.5);
      ++game_waits;
    }
  }
  Routine RealTicker() {
    for (;;) {
      co_await WaitRealSeconds(0.5);
      ++real_waits;
    }
  }
  void OnStart() override {
    StartRoutine(GameTicker());
    StartRoutine(RealTicker());
  }
  void OnFrame() override { deltas.push_back(GetWorld().GetTime().delta); }
  void OnPhysicsStep() override { ++physics; }
};

TEST_F(TimeTest, AtTimeScaleZeroFramesRunWithZeroDeltaWhileRealTimeGoesOn) {
  auto* c = world.CreateNode("c")->AddComponent<Clocked>();
  // Starts the component and its two routines while time still runs; the delta of this frame is
  // not zero, so it is cleared below.
  Frames(1);
  world.SetTimeScale(0);
  EXPECT_FLOAT_EQ(world.TimeScale(), 0);
  c->deltas.clear();
  int physics_before = c->physics;
  double game_before = world.GetTime().time;
  Run(2.0);
  EXPECT_FALSE(c->deltas.empty());
  for (float d : c->deltas) EXPECT_EQ(d, 0.0f);
  EXPECT_EQ(c->physics, physics_before);
  EXPECT_EQ(c->game_waits, 0);
  // 2.0 s of real time holds four waits of 0.5 s, while the game ticker stays in its first wait.
  EXPECT_EQ(c->real_waits, 4);
  EXPECT_DOUBLE_EQ(world.GetTime().time, game_before);

  world.SetTimeScale(1);
  Run(1.0);
  // The interrupted game wait carries on from where it stood: 1.0 s of game time completes two
  // waits of 0.5 s.
  EXPECT_EQ(c->game_waits, 2);
  EXPECT_GT(c->physics, physics_before);
}

TEST_F(TimeTest, ATimeScaleChangeTakesEffectFromTheNextFrame) {
  struct Pauser : Component {
    std::vector<float> deltas;
    void OnFrame() override {
      deltas.push_back(GetWorld().GetTime().delta);
      GetWorld().SetTimeScale(0);
    }
  };
  auto* p = world.CreateNode("p")->AddComponent<Pauser>();
  Frames(3);
  ASSERT_EQ(p->deltas.size(), 3u);
  // The delta is fixed before OnFrame runs, so setting the scale to 0 inside the first frame shows
  // only in the second.
  EXPECT_GT(p->deltas[0], 0);
  EXPECT_EQ(p->deltas[1], 0);
}

TEST_F(TimeTest, ALongFrameIsClampedSoABackgroundReturnDoesNotJumpTheClocks) {
  world.Step(5.0);
  EXPECT_FLOAT_EQ(world.GetTime().unscaled_delta, Time::kMaxFrameDelta);
  EXPECT_NEAR(world.GetTime().real_time, Time::kMaxFrameDelta, 1e-6);
  // Only this clock takes the full 5 s; the frame delta and real_time get the clamped length.
  EXPECT_NEAR(world.GetTime().real_time_since_startup, 5.0, 1e-9);
}

TEST_F(TimeTest, DelayedCallsRunInGameTimeAndCanBeCancelledByName) {
  struct Caller : Component {
    std::vector<std::string> calls;
  };
  auto* c = world.CreateNode("c")->AddComponent<Caller>();
  c->Invoke("LoadInterstitial", 2, [c] { c->calls.push_back("a"); });
  // A name may be used for several pending calls: this one does not replace the call above, and
  // runs first because it is due after 1 s instead of 2.
  c->Invoke("LoadInterstitial", 1, [c] { c->calls.push_back("b"); });
  c->Invoke("Other", 1, [c] { c->calls.push_back("other"); });
  EXPECT_TRUE(c->IsInvoking("LoadInterstitial"));
  world.SetTimeScale(0);
  // Five seconds pass with the scale at 0, so no game time goes by and none of the calls falls
  // due.
  Run(5);
  EXPECT_TRUE(c->calls.empty());
  world.SetTimeScale(1);
  // The extra 0.05 s makes sure the frame in which the 1 s calls fall due is included.
  Run(1.05);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"b", "other"}));
  // Only "a", due at 2 s, is still pending under this name; the next run goes past that time to
  // show it is gone.
  c->CancelInvoke("LoadInterstitial");
  EXPECT_FALSE(c->IsInvoking("LoadInterstitial"));
  Run(2);
  EXPECT_EQ(c->calls, (std::vector<std::string>{"b", "other"}));
}

TEST_F(TimeTest, DelayedCallsSurviveDeactivationButDieWithTheirComponent) {
  struct Caller : Component {
    int calls = 0;
  };
  Node* n = world.CreateNode("n");
  auto* c = n->AddComponent<Caller>();
  int* calls = &c->calls;
  c->Invoke("Tick", 0.1, [calls] { ++*calls; });
  // Stops routines, but not delayed calls, so the count still reaches 1.
  n->SetActive(false);
  Run(0.2);
  EXPECT_EQ(*calls, 1);
  // Captures nothing, so if it did run it would report a failure instead of touching the destroyed
  // component.
  c->Invoke("Tick", 0.1, [] { ADD_FAILURE() << "ran after its component was destroyed"; });
  world.Destroy(n);
  Run(0.5);
}

}  // namespace
}  // namespace tw::test
