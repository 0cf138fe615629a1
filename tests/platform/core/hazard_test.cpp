/*
 * Destroys, deactivates, reparents, loads and adds things while a world is in the middle of its
 * own work, then checks what is left. Destruction and loads asked for during a frame take effect
 * at its end, so the tests run frames before they look at the result. Where an object may be gone
 * by then, a handle or weak pointer taken beforehand is tested instead of the raw pointer, which
 * would dangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "fixtures/recorder.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/core/event.hpp"

// Callbacks that change what the world is walking: each of these crashed or broke a rule once.
namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

class HazardTest : public WorldFixture {};

struct Listener : Component {
  int heard = 0;
  void Hear(int) { ++heard; }
};

TEST_F(HazardTest, ListenersAreSkippedFromTheDestroyRequestOnAndOneThrowDoesNotSilenceTheRest) {
  Event<int> e;
  auto* doomed = world.CreateNode("doomed")->AddComponent<Listener>();
  auto* other = world.CreateNode("other")->AddComponent<Listener>();
  // Added first, so the later listeners are reached only if the event catches the exception and
  // carries on.
  e.Add([](int) { throw std::runtime_error("bad listener"); });
  e.Add(doomed, &Listener::Hear);
  e.Add(other, &Listener::Hear);
  // This only marks the node: no frame runs afterwards, so the component still exists and its
  // counter can be read below.
  world.Destroy(&doomed->GetNode());
  e.Raise(1);
  EXPECT_EQ(doomed->heard, 0);
  EXPECT_EQ(other->heard, 1);
  EXPECT_TRUE(log.Contains("event listener failed: bad listener"));
}

TEST_F(HazardTest, AConditionThatStopsItsOwnRoutineEndsIt) {
  struct SelfStopper : Component {
    bool go = false;
    int after = 0;
    Routine Wait() {
      co_await WaitUntil([this] {
        // Deactivating the node stops its routines while this condition is still being evaluated.
        // The true returned next must not resume the stopped routine, or after would become 1.
        if (go) GetNode().SetActive(false);
        return go;
      });
      ++after;
    }
  };
  Node* n = world.CreateNode("n");
  auto* c = n->AddComponent<SelfStopper>();
  RoutineHandle h = c->StartRoutine(c->Wait());
  Frames(1);
  c->go = true;
  Frames(2);
  EXPECT_EQ(c->after, 0);
  EXPECT_FALSE(c->IsRoutineRunning(h));
}

TEST_F(HazardTest, AnImmediateLoadAskedDuringAFrameWaitsForTheFrameEnd) {
  world.Scenes().Register(0, "a", [](World& w) { w.CreateNode("A"); });
  world.Scenes().Register(1, "b", [](World& w) { w.CreateNode("B"); });
  world.LoadSceneNow(0);
  struct Loader : Component {
    int after_call = 0;
    void OnFrame() override {
      if (GetWorld().ActiveSceneIndex() != 0) return;
      // An immediate load here would free this component while its OnFrame is still running, and
      // the write below would touch freed memory.
      GetWorld().LoadSceneNow(1);
      after_call = 5;  // still alive: the load waits
    }
  };
  auto* loader = world.FindByName("A")->AddComponent<Loader>();
  // The load destroys the component, so only the handle may be used after the frames have run.
  Handle<Loader> h(loader);
  Frames(2);
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
  EXPECT_FALSE(h);
  EXPECT_TRUE(log.Contains("loads at the end of the frame"));
}

TEST_F(HazardTest, ALoadThatReplacesAnAsynchronousOneStillFinishesIt) {
  world.Scenes().Register(1, "b", [](World&) {});
  world.Scenes().Register(2, "c", [](World&) {});
  auto op = world.LoadSceneAsync(1);
  Frames(1);
  // An asynchronous load needs two frames, so the one for scene 1 is still pending when this
  // request replaces it. Its operation must still report done, or code waiting on it would wait
  // for ever.
  world.LoadScene(2);
  Frames(1);
  EXPECT_EQ(world.ActiveSceneName(), "c");
  EXPECT_TRUE(op->is_done);
  // Registering scenes between the request and the load must not disturb it.
  world.LoadScene(1);
  // Adds 37 scenes, 3 to 39. A pending request that pointed into the registry could dangle if this
  // growth moved the entries.
  for (int i = 3; i < 40; ++i) world.Scenes().Register(i, "s" + std::to_string(i), [](World&) {});
  Frames(1);
  EXPECT_EQ(world.ActiveSceneName(), "b");
}

TEST_F(HazardTest, NodesMadeWhileASceneUnloadsGoWithIt) {
  struct Spawner : Component {
    // The new node has no parent, so it becomes a root in the middle of the unload; a walk over
    // only the roots known beforehand would leave it in the next scene.
    void OnDestroy() override { GetWorld().CreateNode("debris"); }
  };
  world.Scenes().Register(0, "a", [](World& w) { w.CreateNode("A")->AddComponent<Spawner>(); });
  world.Scenes().Register(1, "b", [](World&) {});
  world.LoadSceneNow(0);
  world.LoadSceneNow(1);
  EXPECT_EQ(world.FindByName("debris"), nullptr);
  EXPECT_TRUE(world.Roots().empty());
}

TEST_F(HazardTest, ADoomedSubtreeStaysDoomedWhateverIsReparented) {
  Node* parent = world.CreateNode("p");
  Node* moved_out = world.CreateNode("out", parent);
  Node* keeper = world.CreateNode("keeper");
  Frames(1);
  // Dooms the whole subtree at this moment, so moving "out" to the root afterwards does not save
  // it.
  world.Destroy(parent);
  moved_out->SetParent(nullptr);
  // A node created under a doomed parent is doomed from birth, and so its component never gets a
  // frame.
  Node* born_doomed = world.CreateNode("late", parent);
  born_doomed->AddComponent<Recorder>(journal, "late")->record_frames = true;
  Node* moved_in = world.CreateNode("in");
  // Doom also spreads to a healthy node that is moved under a doomed parent.
  moved_in->SetParent(parent);
  Handle<Node> a = moved_out->GetHandle(), b = born_doomed->GetHandle(), c = moved_in->GetHandle();
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  EXPECT_EQ(world.Roots().size(), 1u);
  EXPECT_EQ(world.Roots()[0].get(), keeper);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "late.frame"), 0);
}

TEST_F(HazardTest, NonFiniteTimesDoNotPoisonTheClocks) {
  // One NaN added to a running clock would keep it NaN for good, so bad scales and deltas have to
  // be stopped before they reach the sums.
  world.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
  world.Step(std::numeric_limits<double>::infinity());
  world.Step(std::nan(""));
  world.SetTimeScale(1);
  Frames(2);
  EXPECT_TRUE(std::isfinite(world.GetTime().time));
  EXPECT_TRUE(std::isfinite(world.GetTime().real_time_since_startup));
  // Exactly two frames of 1/60 s are counted, so the two bad steps added nothing to game time.
  EXPECT_NEAR(world.GetTime().time, 2.0 / 60.0, 1e-6);
}

TEST_F(HazardTest, APauseSentFromInsideAFrameCallsNoComponentTwice) {
  struct Pauser : Component {
    int frames = 0;
    void OnFrame() override {
      ++frames;
      if (frames == 2) {
        struct Early : Component {
          int ExecutionOrder() const override { return -10; }
        };
        // Order -10 sorts ahead of the Pauser, so the insertion shifts it one place along the list
        // being walked. A walk by plain index would then meet it a second time in this frame.
        GetNode().AddComponent<Early>();
        GetWorld().SendPause(true);
      }
    }
  };
  auto* p = world.CreateNode("p")->AddComponent<Pauser>();
  Frames(3);
  // Three frames give three calls, which also shows that a sent pause does not stop OnFrame.
  EXPECT_EQ(p->frames, 3);
}

// Nothing of one world is reachable from another: a newer world's services end with it, and the older one's stay.
TEST_F(HazardTest, ANewerWorldsServicesAreItsOwnAndEndWithIt) {
  struct Service {
    int id;
  };
  auto outer = std::make_shared<Service>(Service{1});
  world.Services().Provide<Service>(outer);
  std::weak_ptr<Service> inner_service;
  {
    World inner;
    EXPECT_FALSE(inner.Services().Has<Service>());
    auto service = std::make_shared<Service>(Service{2});
    inner_service = service;
    // Moving the pointer in leaves the inner world as sole owner, so the expired weak pointer
    // below proves that the world released the service when it ended.
    inner.Services().Provide<Service>(std::move(service));
    EXPECT_EQ(inner.Services().Get<Service>()->id, 2);
  }
  EXPECT_TRUE(inner_service.expired());
  EXPECT_EQ(world.Services().Get<Service>(), outer);
}

}  // namespace
}  // namespace tw::test
