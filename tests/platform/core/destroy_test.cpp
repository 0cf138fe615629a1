/*
 * Destroys nodes and components at awkward moments and checks when they disappear and which
 * callbacks still run. A destroy request hides its object from lookups at once, while the
 * callbacks and the loss of handles come at the end of the frame. The tests therefore run a frame
 * between the request and the final checks. Handles tell whether an object is gone without
 * touching its memory, and the journal shared with the recorders gives the callback order.
 */
#include <gtest/gtest.h>

#include "fixtures/recorder.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/core/event.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

class DestroyTest : public WorldFixture {};

// Gives the world several ways to call back into one component: frames, a routine, a delayed call
// and an event. Any of them left behind after the destroy would reach a dead object.
struct Busy : Component {
  int frames = 0, routine_steps = 0, invokes = 0, events = 0;
  Routine Loop() {
    for (;;) {
      ++routine_steps;
      co_await NextFrame{};
    }
  }
  void OnStart() override {
    StartRoutine(Loop());
    Invoke("Tick", 0.1, [this] { ++invokes; });
  }
  void OnFrame() override { ++frames; }
  void Hear(int) { ++events; }
};

TEST_F(DestroyTest, DestroyTakesEffectAtTheEndOfTheFrameAndThenNothingOfTheNodeRunsAgain) {
  Node* n = world.CreateNode("n");
  Busy* busy = n->AddComponent<Busy>();
  Event<int> ping;
  ping.Add(busy, &Busy::Hear);
  Handle<Node> node_handle = n->GetHandle();
  Handle<Busy> busy_handle(busy);
  Frames(1);

  struct Killer : Component {
    Handle<Node> target;
    bool seen_during_frame = false;
    void OnFrame() override {
      if (Node* t = target.Get()) {
        GetWorld().Destroy(t);
        // Still readable for the rest of this frame, but hidden from lookups.
        seen_during_frame = target.Get() != nullptr && GetWorld().FindByName("n") == nullptr;
      }
    }
  };
  auto* killer = world.CreateNode("killer")->AddComponent<Killer>();
  killer->target = node_handle;
  Frames(1);
  EXPECT_TRUE(killer->seen_during_frame);
  EXPECT_FALSE(node_handle);
  EXPECT_FALSE(busy_handle);

  ping.Raise(1);
  // The counters died with the component and cannot be read, so the extra frames give a leftover
  // routine or delayed call the chance to fail visibly.
  Frames(30);
  EXPECT_EQ(world.FindByName("n"), nullptr);
  EXPECT_FALSE(busy_handle);
}

TEST_F(DestroyTest, DestroyRunsDisableThenDestroyOnTheWholeSubtree) {
  Node* parent = world.CreateNode("p");
  parent->AddComponent<Recorder>(journal, "p");
  Node* child = world.CreateNode("c", parent);
  child->AddComponent<Recorder>(journal, "c");
  Frames(1);
  journal->clear();
  world.Destroy(parent);
  EXPECT_TRUE(journal->empty());
  Frames(1);
  // The whole subtree is disabled before any of it is destroyed, parent first in both passes.
  EXPECT_EQ(*journal, (Journal{"p.disable", "c.disable", "p.destroy", "c.destroy"}));
}

TEST_F(DestroyTest, DelayedDestroyCountsGameTime) {
  Node* n = world.CreateNode("n");
  Handle<Node> h = n->GetHandle();
  world.Destroy(n, 0.5);
  world.SetTimeScale(0);
  Run(2.0);
  EXPECT_TRUE(h) << "game time stands still at scale 0";
  world.SetTimeScale(1);
  // 0.4 s is short of the 0.5 s delay and the next 0.2 s passes it; the 2 s at scale 0 add
  // nothing.
  Run(0.4);
  EXPECT_TRUE(h);
  Run(0.2);
  EXPECT_FALSE(h);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsNode) {
  Node* n = world.CreateNode("n");
  auto* r = n->AddComponent<Recorder>(journal, "r");
  Handle<Recorder> h(r);
  world.Destroy(r);
  EXPECT_EQ(n->GetComponent<Recorder>(), nullptr) << "pending destroys are skipped by lookups";
  Frames(1);
  EXPECT_FALSE(h);
  EXPECT_TRUE(n->GetHandle());
  EXPECT_EQ(*journal, (Journal{"r.create", "r.enable", "r.disable", "r.destroy"}));
}

TEST_F(DestroyTest, AComponentThatDestroysItsNodeWhileCreatedGetsNoMoreCallbacks) {
  struct SelfDestruct : Component {
    void OnCreate() override { GetWorld().Destroy(&GetNode()); }
  };
  world.Scenes().Register(0, "s", [&](World& w) {
    Node* n = w.CreateNode("doomed");
    n->AddComponent<SelfDestruct>();
    // Added after the node was already doomed, so even its create and enable callbacks must be
    // left out.
    n->AddComponent<Recorder>(journal, "r");
  });
  world.LoadSceneNow(0);
  EXPECT_EQ(world.FindByName("doomed"), nullptr);
  Frames(1);
  EXPECT_TRUE(journal->empty());
}

}  // namespace
}  // namespace tw::test
