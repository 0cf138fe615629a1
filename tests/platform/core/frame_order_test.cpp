/*
 * Steps a world by hand and checks the order of frame phases, the number of fixed physics steps,
 * parented transforms and late enabling. Probe components and systems append words to one shared
 * journal vector, and the expected list is the whole vector, so an extra or repeated phase fails
 * as surely as a missing one. A component has to live through a first frame to be started, so the
 * order test clears the journal after that frame.
 */
#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"

namespace tw::test {
namespace {

class FrameOrderTest : public WorldFixture {};

// Records every phase of the frame from inside it, so the whole order is checked at once.
struct Phases : Component {
  std::shared_ptr<std::vector<std::string>> out;
  bool started = false;
  explicit Phases(std::shared_ptr<std::vector<std::string>> o) : out(std::move(o)) {}
  Routine Loop() {
    for (;;) {
      // The wait comes before the push because StartRoutine runs the body at once up to its first
      // wait; otherwise OnStart itself would record "routine".
      co_await NextFrame{};
      out->push_back("routine");
    }
  }
  Routine Physics() {
    for (;;) {
      co_await NextPhysicsStep{};
      out->push_back("physics routine");
    }
  }
  void OnStart() override {
    out->push_back("start");
    StartRoutine(Loop());
    StartRoutine(Physics());
  }
  void OnPhysicsStep() override { out->push_back("physics"); }
  void OnFrame() override {
    out->push_back("frame");
    Invoke("Due", 0, [this] { out->push_back("delayed call"); });
    // A posted call runs at the start of the next frame, so the "queue" that heads the expected
    // list was posted by the frame before it.
    GetWorld().Queue().Post([this] { out->push_back("queue"); });
  }
  void OnAfterFrame() override { out->push_back("after"); }
};

struct TweenPhase : WorldSystem {
  std::shared_ptr<std::vector<std::string>> out;
  explicit TweenPhase(std::shared_ptr<std::vector<std::string>> o) : out(std::move(o)) {}
  void Input(World&) override { out->push_back("input"); }
  void PhysicsStep(World&, float) override { out->push_back("simulate"); }
  void Tweens(World&) override { out->push_back("tweens"); }
  void AfterFrame(World&) override { out->push_back("system after"); }
  void Render(World&) override { out->push_back("render"); }
};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
  world.AddSystem<TweenPhase>(journal);
  world.CreateNode("n")->AddComponent<Phases>(journal);
  // A 0.02 s frame holds exactly one physics step, so each physics phase can appear only once.
  Frames(1, 0.02);  // the first frame: start, no routine yet
  journal->clear();
  Frames(1, 0.02);
  EXPECT_EQ(*journal,
            (std::vector<std::string>{"queue", "input", "physics", "simulate", "physics routine", "frame", "routine",
                                      "delayed call", "tweens", "after", "system after", "render"}));
}

TEST_F(FrameOrderTest, PhysicsStepsFollowTheFixedStepAndStopAtTimeScaleZero) {
  struct Counter : Component {
    int steps = 0;
    void OnPhysicsStep() override { ++steps; }
  };
  auto* c = world.CreateNode("n")->AddComponent<Counter>();
  // A frame of zero length starts the component without adding any time towards a physics step.
  Frames(1, 0.0);    // starts
  Frames(10, 0.05);  // 0.5 s: 25 steps of 0.02 s
  EXPECT_EQ(c->steps, 25);
  world.SetTimeScale(0);
  Frames(10, 0.05);
  EXPECT_EQ(c->steps, 25);
  world.SetTimeScale(1);
  // 1/3 s would hold 16 steps of 0.02 s, but the limit of 8 applies, so the count goes from 25 to
  // 33.
  Frames(1, 1.0);  // a long frame is clamped to 1/3 s, and at most 8 steps are made up
  EXPECT_EQ(c->steps, 33);
}

TEST_F(FrameOrderTest, TransformsComposeThroughRotatedAndScaledParents) {
  Node* parent = world.CreateNode("parent");
  parent->SetLocalPosition({10, 0});
  parent->SetLocalRotation(90);
  parent->SetLocalScale({2, 2});
  Node* child = world.CreateNode("child", parent);
  child->SetLocalPosition({1, 0});
  // The local point is scaled, rotated, then moved: (1, 0) becomes (2, 0), then (0, 2), then (10,
  // 2). The inverse undoes these in the opposite order.
  EXPECT_TRUE(Vec2::NearlyEqual(child->Position(), {10, 2}));
  EXPECT_TRUE(Vec2::NearlyEqual(parent->InverseTransformPoint({10, 2}), {1, 0}));
  EXPECT_NEAR(child->Rotation(), 90, 1e-4);

  Node* other = world.CreateNode("other");
  // With true the world placement is kept, so the child takes over the scale of 2 that it had from
  // its old parent.
  child->SetParent(other, true);
  EXPECT_TRUE(Vec2::NearlyEqual(child->Position(), {10, 2}));
  EXPECT_TRUE(Vec2::NearlyEqual(child->WorldScale(), {2, 2}));
  // With false the local values are kept and the world placement changes: local (10, 2) now lies
  // at (6, 20) in the world.
  child->SetParent(parent, false);
  EXPECT_TRUE(Vec2::NearlyEqual(child->LocalPosition(), {10, 2}));
}

TEST_F(FrameOrderTest, AComponentDisabledAtLoadStartsBeforeItsFirstFrameWhenEnabled) {
  std::shared_ptr<std::vector<std::string>> out = journal;
  struct Late : Component {
    std::shared_ptr<std::vector<std::string>> out;
    void OnEnable() override { out->push_back("enable"); }
    void OnStart() override { out->push_back("start"); }
    void OnFrame() override { out->push_back("frame"); }
  };
  Late* late = nullptr;
  world.Scenes().Register(0, "s", [&](World& w) {
    late = w.CreateNode("n")->AddComponent<Late>();
    late->out = out;
    // Disabling inside the scene builder comes before the load hands out callbacks, so neither
    // enable nor start is recorded.
    late->SetEnabled(false);
  });
  world.LoadSceneNow(0);
  Frames(2);
  EXPECT_TRUE(journal->empty());
  late->SetEnabled(true);
  Frames(1);
  // Start was still owed from the load; it is made up after enable and ahead of the first OnFrame,
  // within one frame.
  EXPECT_EQ(*journal, (std::vector<std::string>{"enable", "start", "frame"}));
}

}  // namespace
}  // namespace tw::test
