/*
 * Tests the ways a tween can end early: through its handle, through its owner, from its own
 * callbacks, by an exception or with its world. Most tests step the world part of the way, end the
 * tween, then step on to show that nothing runs late. Two outcomes are told apart: a plain kill
 * leaves the value where it is and skips the completion, while a completing kill writes the final
 * value and then runs the completion. The fixture's events list records the completions and
 * Running() shows whether any tween is left in the system.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/core/component.hpp"
#include "tween_test_support.hpp"

namespace tw::test {
namespace {

// One way of calling Kill together with the state it must leave behind.
struct KillCase {
  const char* name;
  bool complete;
  float value_after;  // of a linear 0 -> 1 tween killed halfway
  int completions;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, StopsWhereItIsOrJumpsToTheEnd) {
  const KillCase& c = GetParam();
  float value = -1;
  int completions = 0;
  TweenHandle h = Tween::Float(world, 0, 1, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] {
    EXPECT_EQ(value, 1.0f) << "the final value comes before the completion";
    ++completions;
  });
  // Two quarter-second steps bring the one-second linear tween to exactly 0.5.
  Step(2);
  h.Kill(c.complete);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(value, c.value_after);
  h.Kill(true);  // an ended tween stays ended: no late completion
  // One more second would carry a tween that was still running past its end and show up as a
  // changed value or an extra completion.
  Step(4);
  EXPECT_EQ(value, c.value_after);
  EXPECT_EQ(completions, c.completions);
}

INSTANTIATE_TEST_SUITE_P(Kill, TweenKill,
                         ::testing::Values(KillCase{"WithoutCompleting", false, 0.5f, 0},
                                           KillCase{"Completing", true, 1.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A delayed call behaves as the completion of an empty tween: a plain kill drops it, and
// Kill(true) runs it before returning, as the check ahead of the next Step shows.
TEST_F(TweenTest, KillingADelayedCallCancelsItAndCompletingItRunsItNow) {
  int cancelled = 0, hurried = 0;
  TweenHandle a = Tween::Delay(world, 1.0f, [&] { ++cancelled; });
  TweenHandle b = Tween::Delay(world, 1.0f, [&] { ++hurried; });
  Step();
  a.Kill();
  b.Kill(true);
  EXPECT_EQ(hurried, 1);
  // Two more seconds pass the original one-second deadline, so a call that was still queued would
  // be counted here.
  Step(8);
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(hurried, 1);
}

// No frame is stepped, so the tween is still in its five-second delay. Kill(true) must skip the
// delay, set the tween up and land on the target within the call.
TEST_F(TweenTest, CompletingATweenThatHasNotStartedReadsItsStartFirst) {
  Node* n = world.CreateNode("n");
  int completions = 0;
  TweenHandle h = Tween::Move(n, {3, 3}, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completions; });
  h.Kill(true);
  EXPECT_EQ(n->Position(), (Vec2{3, 3}));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DestroyingTheOwnerKillsItsTweensWithoutCompletion) {
  Node* n = world.CreateNode("n");
  Node* child = world.CreateNode("child", n);
  // Kept in locals because the handles must stay usable after the nodes they animate are gone.
  TweenHandle own = Tween::Move(n, {10, 0}, 1.0f).OnComplete([&] { events.push_back("own"); });
  TweenHandle sub = Tween::Scale(child, 2.0f, 1.0f).OnComplete([&] { events.push_back("child"); });
  Step();
  world.Destroy(n);
  EXPECT_TRUE(own.IsActive()) << "the destroy takes effect at the end of the frame";
  Step();
  EXPECT_FALSE(own.IsActive());
  EXPECT_FALSE(sub.IsActive());
  // Asking for completion after the owner's death must not bring back the callback or touch the
  // destroyed node.
  own.Kill(true);
  Step(4);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTest, AnOwnerPendingDestroyGetsNoMoreSteps) {
  // Requests the destroy from OnFrame. The write count stays at one only if the tween is skipped
  // in that same frame, between the request and the actual removal.
  struct SelfDestroyer : Component {
    void OnFrame() override { GetWorld().Destroy(&GetNode()); }
  };
  Node* n = world.CreateNode("n");
  Handle<Node> h(n);
  std::vector<float> written;
  Tween::Float(n, 0, 1, 1.0f, [&](float v) { written.push_back(v); });
  Step();
  n->AddComponent<SelfDestroyer>();
  Step(3);
  EXPECT_EQ(written.size(), 1u);
  EXPECT_FALSE(h);
}

TEST_F(TweenTest, AComponentOwnerKillsItsTweensWhenItIsDestroyedAlone) {
  // The setter captures this, so the tween must end with the component; a later step would write
  // into a destroyed object.
  struct Fader : Component {
    float alpha = 1;
    TweenHandle fade;
    void OnStart() override {
      fade = Tween::Float(this, 1, 0, 1.0f, [this](float a) { alpha = a; });
    }
  };
  Node* n = world.CreateNode("n");
  auto* fader = n->AddComponent<Fader>();
  Step(2);
  // Copied out first, because the field goes away with the component.
  TweenHandle fade = fader->fade;
  EXPECT_TRUE(fade.IsActive());
  // Destroys the component but not its node, so the tween has to be tied to the component itself.
  world.Destroy(fader);
  Step(4);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(Running(), 0);
}

TEST_F(TweenTest, TweensKeepRunningWhileTheirOwnerIsInactive) {
  Node* n = world.CreateNode("n");
  n->SetActive(false);
  Tween::LocalMove(n, {4, 0}, 0.5f);
  Step(2);
  EXPECT_EQ(n->LocalPosition(), (Vec2{4, 0}));
}

TEST_F(TweenTest, KillByOwnerStopsExactlyThatOwnersTweens) {
  Node* a = world.CreateNode("a");
  Node* b = world.CreateNode("b");
  Tween::Move(a, {1, 0}, 1.0f);
  Tween::Scale(a, 2.0f, 1.0f).OnComplete([&] { events.push_back("a scaled"); });
  Tween::Move(b, {1, 0}, 1.0f);
  EXPECT_EQ(Tween::CountOf(a), 2);
  // The completing kill lands the tweens and runs their completions before it returns the number
  // it ended. Tweens of b are not counted or touched.
  EXPECT_EQ(Tween::Kill(a, true), 2);
  EXPECT_EQ(a->LocalScale(), (Vec2{2, 2}));
  EXPECT_EQ(events, (std::vector<std::string>{"a scaled"}));
  EXPECT_EQ(Tween::CountOf(a), 0);
  EXPECT_EQ(Tween::CountOf(b), 1);
  EXPECT_EQ(Tween::Kill(a), 0);
}

// The tween lasts a single step, so the update that kills it has already written the final value.
// The kill must still win over the completion that would follow in the same step.
TEST_F(TweenTest, ATweenKilledFromItsOwnUpdateDoesNotComplete) {
  TweenHandle self;
  float value = 0;
  self = Tween::Float(world, 0, 1, 0.25f, [&](float v) { value = v; }).OnUpdate([&] { self.Kill(); }).OnComplete([&] {
    events.push_back("completed");
  });
  Step(3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(events.empty());
}

// Assigning to current inside the callback drops the handle of the tween that is just completing,
// so the step must not depend on that handle staying alive.
TEST_F(TweenTest, ACompletionMayStartANewTweenAndReplaceItsOwnHandle) {
  // The shape of a fade followed by a countdown kept in one field.
  TweenHandle current;
  float countdown = -1;
  current = Tween::Float(world, 0, 1, 0.25f, [](float) {}).OnComplete([&] {
    current =
        Tween::Float(world, 2, 0, 0.5f, [&](float v) { countdown = v; }).OnComplete([&] { events.push_back("done"); });
  });
  Step();
  EXPECT_TRUE(current.IsActive());
  // The countdown takes no time in the frame that created it, so its 0.5 s needs these two further
  // frames.
  Step(2);
  EXPECT_EQ(countdown, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndEndsOnlyItsOwnTween) {
  int calls = 0;
  float other = -1;
  TweenHandle bad = Tween::Float(world, 0, 1, 1.0f, [&](float) {
    ++calls;
    throw std::runtime_error("no target");
  });
  // Created after the failing tween, so it steps later in the same frame and shows that the
  // exception did not cut the frame short. Its own completion throws to cover the second log
  // message.
  Tween::Float(world, 0, 1, 0.5f, [&](float v) { other = v; }).OnComplete([] { throw std::runtime_error("late"); });
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_EQ(other, 1.0f);
  EXPECT_EQ(log.Count(LogLevel::Error, "tween update failed: no target"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "tween completion failed: late"), 1);
}

TEST(TweenHandleTest, AHandleOutlivingItsWorldReadsAsEnded) {
  // Declared outside the block so that it outlives the world that runs its tween.
  TweenHandle h;
  {
    World world;
    h = Tween::Float(world, 0, 1, 1.0f, [](float) {});
    EXPECT_TRUE(h.IsActive());
  }
  EXPECT_FALSE(h.IsActive());
  h.Kill(true);
  // The chained setters must also accept an ended handle and return one that can be chained
  // further.
  h.SetEase(Ease::Linear).OnComplete([] {});
  EXPECT_FALSE(TweenHandle{}.IsActive());
}

TEST(TweenHandleTest, StartingWithoutAWorldOrANodeIsALoggedNoOp) {
  // There is no fixture here, so the test silences the console and captures the log itself, and
  // turns the console back on at the end.
  Log::SetConsole(false);
  LogCapture log;
  EXPECT_FALSE(Tween::Delay(nullptr, 1.0f, [] {}).IsActive());
  {
    World world;
    EXPECT_FALSE(Tween::Move(nullptr, {1, 1}, 1.0f).IsActive());
  }
  EXPECT_EQ(log.Count(LogLevel::Error, "Tween not started: there is no world"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Tween not started: no node"), 1);
  Log::SetConsole(true);
}

}  // namespace
}  // namespace tw::test
