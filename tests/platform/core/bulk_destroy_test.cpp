#include <gtest/gtest.h>

#include "fixtures/recorder.hpp"
#include "fixtures/world_fixture.hpp"

// Many destroys in one frame: the lists the world walks must lose exactly the destroyed entries, keep the others
// in order, and never point at freed memory, whatever the destroyed callbacks do meanwhile.
namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

class BulkDestroyTest : public WorldFixture {};

// Keeps a routine and a delayed call going, and reports every frame, routine step and call under its label.
struct Worker : Component {
  Worker(std::shared_ptr<Journal> out, std::string label, int order = 0)
      : out(std::move(out)), label(std::move(label)), order(order) {}
  std::shared_ptr<Journal> out;
  std::string label;
  int order;
  int ExecutionOrder() const override { return order; }
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      out->push_back(label + ".routine");
    }
  }
  void Again() {
    Invoke("Again", 0, [this] {
      out->push_back(label + ".call");
      Again();
    });
  }
  void OnStart() override {
    StartRoutine(Loop());
    Again();
  }
  void OnFrame() override { out->push_back(label + ".frame"); }
};

TEST_F(BulkDestroyTest, DestroyingMostSiblingsKeepsTheRestInOrderWithTheirRoutinesAndCalls) {
  Node* parent = world.CreateNode("parent");
  std::vector<Node*> children;
  for (int i = 0; i < 12; ++i) {
    children.push_back(world.CreateNode("c" + std::to_string(i), parent));
    children.back()->AddComponent<Worker>(journal, "c" + std::to_string(i));
  }
  Frames(1);
  for (int i = 0; i < 12; ++i)
    if (i % 4 != 1) world.Destroy(children[i]);
  Frames(1);
  ASSERT_EQ(parent->ChildCount(), 3u);
  EXPECT_EQ(parent->Child(0)->Name(), "c1");
  EXPECT_EQ(parent->Child(2)->Name(), "c9");
  // A new component that runs before the survivors lands in front of them.
  world.CreateNode("early")->AddComponent<Worker>(journal, "early", -1);
  Frames(1);
  journal->clear();
  Frames(1);
  EXPECT_EQ(*journal, (Journal{"early.frame", "c1.frame", "c5.frame", "c9.frame", "c1.routine", "c5.routine",
                               "c9.routine", "early.routine", "c1.call", "c5.call", "c9.call", "early.call"}));
}

// Components that leave the every-frame callbacks as they are are passed over without being read; the world keeps
// a row of which ones do beside its list. That row must follow the list through holes, squeezes and merges, or a
// frame would call the wrong component, or skip the right one.
TEST_F(BulkDestroyTest, ComponentsWithoutFrameCallbacksArePassedOverAndTheRestKeepTheirOrder) {
  struct Idle : Component {};
  struct Stepper : Component {
    Stepper(std::shared_ptr<Journal> out, std::string label, int order)
        : out(std::move(out)), label(std::move(label)), order(order) {}
    std::shared_ptr<Journal> out;
    std::string label;
    int order;
    int ExecutionOrder() const override { return order; }
    void OnPhysicsStep() override { out->push_back(label + ".step"); }
    void OnAfterFrame() override { out->push_back(label + ".after"); }
  };
  const double frame = world.GetTime().fixed_delta;  // one physics step a frame
  auto frame_calls = [&] {
    journal->clear();
    Frames(1, frame);
    std::erase_if(*journal, [](const std::string& e) { return e.ends_with(".routine") || e.ends_with(".call"); });
    return *journal;
  };
  std::vector<Node*> nodes;
  for (int i = 0; i < 9; ++i) {
    Node* n = world.CreateNode("n" + std::to_string(i));
    n->AddComponent<Idle>();
    if (i % 3 == 0) n->AddComponent<Worker>(journal, "w" + std::to_string(i));
    if (i % 3 == 1) n->AddComponent<Stepper>(journal, "s" + std::to_string(i), 0);
    n->AddComponent<Idle>();
    n->AddComponent<Idle>();
    nodes.push_back(n);
  }
  Frames(1, frame);
  EXPECT_EQ(frame_calls(), (Journal{"s1.step", "s4.step", "s7.step", "w0.frame", "w3.frame", "w6.frame", "s1.after",
                                    "s4.after", "s7.after"}));
  // Holes, enough of them to squeeze the list.
  for (int i : {0, 2, 4, 5, 8}) world.Destroy(nodes[static_cast<std::size_t>(i)]);
  Frames(1, frame);
  EXPECT_EQ(frame_calls(), (Journal{"s1.step", "s7.step", "w3.frame", "w6.frame", "s1.after", "s7.after"}));
  // Newcomers that run first are merged in front; idle ones among them too.
  Node* early = world.CreateNode("early");
  early->AddComponent<Idle>();
  early->AddComponent<Stepper>(journal, "early", -1);
  early->AddComponent<Worker>(journal, "wEarly", -1);
  world.CreateNode("late")->AddComponent<Worker>(journal, "wLate");
  Frames(1, frame);
  EXPECT_EQ(frame_calls(), (Journal{"early.step", "s1.step", "s7.step", "wEarly.frame", "w3.frame", "w6.frame",
                                    "wLate.frame", "early.after", "s1.after", "s7.after"}));
}

TEST_F(BulkDestroyTest, AnUnloadWhoseDestroyedCallbacksReachOtherDoomedNodesSeesThemAsDestroyed) {
  struct Peer : Component {
    Handle<Node> other;
    std::shared_ptr<Journal> out;
    void OnDestroy() override { out->push_back(other ? "other alive" : "other gone"); }
  };
  world.Scenes().Register(0, "full", [this](World& w) {
    Node* a = w.CreateNode("a");
    Node* b = w.CreateNode("b");
    a->AddComponent<Peer>()->out = journal;
    b->AddComponent<Peer>()->out = journal;
    a->GetComponent<Peer>()->other = b->GetHandle();
    b->GetComponent<Peer>()->other = a->GetHandle();
    w.CreateNode("c", a)->AddComponent<Recorder>(journal, "child");
  });
  world.Scenes().Register(1, "empty", [](World&) {});
  world.LoadSceneNow(0);
  journal->clear();
  world.LoadSceneNow(1);
  EXPECT_EQ(*journal, (Journal{"child.disable", "other alive", "child.destroy", "other gone"}));
  EXPECT_TRUE(world.Roots().empty());
}

TEST_F(BulkDestroyTest, AComponentDestroyedAloneInTheSameFrameAsItsNodeIsDestroyedOnce) {
  Node* n = world.CreateNode("n");
  auto* r = n->AddComponent<Recorder>(journal, "r");
  Node* started_later = world.CreateNode("late");
  started_later->SetActive(false);
  started_later->AddComponent<Recorder>(journal, "late");
  Frames(1);
  journal->clear();
  world.Destroy(r);
  world.Destroy(n);
  world.Destroy(started_later);  // never started: it waits in the start list
  Frames(1);
  EXPECT_EQ(*journal, (Journal{"r.disable", "r.destroy"}));
  EXPECT_TRUE(world.Roots().empty());
  Frames(2);
}

}  // namespace
}  // namespace tw::test
