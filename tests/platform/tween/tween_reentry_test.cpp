// Tweens changed from inside tween callbacks, and tweens on clocks that stop or jump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_test_support.hpp"

namespace tw::test {
namespace {

struct SelfKillCase {
  const char* name;
  bool from_update;  // else from the completion
  bool complete;
  std::vector<std::string> events;
};

class SelfKill : public TweenTest, public ::testing::WithParamInterface<SelfKillCase> {};

// Killing or completing a tween from its own callbacks ends it exactly once, on its final value.
TEST_P(SelfKill, EndsTheTweenOnce) {
  const SelfKillCase& c = GetParam();
  TweenHandle self;
  float value = -1;
  self = Tween::Float(world, 0, 1, 0.5f, [&](float v) { value = v; })
             .SetEase(Ease::Linear)
             .OnUpdate([&] {
               events.push_back("update");
               if (c.from_update) self.Kill(c.complete);
             })
             .OnComplete([&] {
               events.push_back("complete");
               if (!c.from_update) self.Kill(c.complete);
             });
  Step(4);
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(value, c.from_update && !c.complete ? 0.5f : 1.0f);
  EXPECT_FALSE(self.IsActive());
  EXPECT_EQ(Running(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, SelfKill,
    ::testing::Values(SelfKillCase{"UpdateKills", true, false, {"update"}},
                      SelfKillCase{"UpdateCompletes", true, true, {"update", "complete"}},
                      SelfKillCase{"CompletionKills", false, false, {"update", "update", "complete"}},
                      SelfKillCase{"CompletionCompletes", false, true, {"update", "update", "complete"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A completion that starts tweens and at once kills or completes them, and kills a tween later in this frame's
// list, leaves each as it asked: killed ones never run, completed ones land and complete once.
TEST_F(TweenTest, ACompletionMayStartAndKillOtherTweens) {
  float killed_new = -1, completed_new = -1, later = -1;
  TweenHandle later_tween;
  Tween::Delay(world, 0.25f, [&] {
    Tween::Float(world, 0, 1, 1.0f, [&](float v) {
      killed_new = v;
    }).OnComplete([&] {
        events.push_back("killed new completed");
      }).Kill();
    Tween::Float(world, 0, 1, 1.0f, [&](float v) {
      completed_new = v;
    }).OnComplete([&] {
        events.push_back("completed new");
      }).Kill(true);
    later_tween.Kill();
  });
  later_tween = Tween::Float(world, 0, 1, 1.0f, [&](float v) { later = v; }).OnComplete([&] {
    events.push_back("later completed");
  });
  Step(6);
  EXPECT_EQ(killed_new, -1);
  EXPECT_EQ(completed_new, 1.0f);
  EXPECT_EQ(later, -1) << "killed before its turn in the same frame";
  EXPECT_EQ(events, (std::vector<std::string>{"completed new"}));
  EXPECT_EQ(Running(), 0);
}

// A completion that destroys the owner of a tween further down the list: that tween takes no step in this frame
// and dies with its owner at the end of it, without completing.
TEST_F(TweenTest, AnOwnerDestroyedByAnEarlierCompletionStopsItsTweenAtOnce) {
  Node* owner = world.CreateNode("owner");
  Handle<Node> owner_handle(owner);
  std::vector<float> written;
  Tween::Delay(world, 0.5f, [&] { world.Destroy(owner_handle.Get()); });
  const TweenHandle owned = Tween::Float(owner, 0, 1, 1.0f, [&](float v) { written.push_back(v); }).OnComplete([&] {
    events.push_back("owned completed");
  });
  Step(4);
  EXPECT_EQ(written.size(), 1u);
  EXPECT_FALSE(owner_handle);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Running(), 0);
}

// A delay counts on the tween's own clock: at time scale 0 a game-time delay stands still and the tween reads
// its start only when it really starts; a real-time one counts on.
TEST_F(TweenTest, ADelayAtTimeScaleZeroWaitsOnlyOnGameTime) {
  float game_source = 10, real_source = 10;
  float game = -1, real = -1;
  world.SetTimeScale(0);
  Step();
  Tween::To(
      world, [&] { return game_source; }, [&](float v) { game = v; }, 0.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f);
  Tween::To(
      world, [&] { return real_source; }, [&](float v) { real = v; }, 0.0f, 0.5f)
      .SetEase(Ease::Linear)
      .SetDelay(0.5f)
      .SetRealTime();
  Step(3);
  EXPECT_EQ(game, -1);
  EXPECT_EQ(real, 5.0f) << "delay over after two frames, then one quarter second of its half second";
  game_source = 4;
  world.SetTimeScale(1);
  Step(3);
  EXPECT_EQ(game, 2.0f) << "starts from the value when its delay ended";
}

// A long frame (the app back from the background) moves real-time tweens by the clamped delta only.
TEST_F(TweenTest, ALongFrameMovesRealTimeTweensByTheClampedDeltaOnly) {
  float real = -1, game = -1;
  Tween::Float(world, 0, 1, 1.0f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetRealTime();
  Tween::Float(world, 0, 1, 1.0f, [&](float v) { game = v; }).SetEase(Ease::Linear);
  Step();
  world.Step(30.0);
  EXPECT_FLOAT_EQ(real, 0.25f + Time::kMaxFrameDelta);
  EXPECT_FLOAT_EQ(game, 0.25f + Time::kMaxFrameDelta);
  world.Step(30.0);
  world.Step(30.0);
  world.Step(30.0);
  EXPECT_EQ(real, 1.0f);
}

}  // namespace
}  // namespace tw::test
