/*
 * Pins down when components receive their callbacks, through Recorder components that append
 * entries such as "a.create" to the shared journal. A scene load takes each callback through all
 * components before the next kind begins, while a component added at run time gets create and
 * enable inside AddComponent and start in the next frame. Comparing whole journals also proves
 * that no callback came twice.
 */
#include <gtest/gtest.h>

#include "fixtures/recorder.hpp"
#include "fixtures/world_fixture.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

class LifecycleTest : public WorldFixture {};

TEST_F(LifecycleTest, SceneLoadCreatesAllThenEnablesAllThenStartsAllBeforeTheFirstFrame) {
  world.Scenes().Register(0, "s", [&](World& w) {
    Node* a = w.CreateNode("a");
    a->AddComponent<Recorder>(journal, "a");
    Node* b = w.CreateNode("b");
    b->AddComponent<Recorder>(journal, "b", -5);  // lower order runs first in every phase
    Node* c = w.CreateNode("c", a);
    c->AddComponent<Recorder>(journal, "c");
  });
  ASSERT_TRUE(world.LoadSceneNow(0));
  // No frame has run yet, so start belongs to the load itself. Within each phase "b" leads through
  // its order of -5, although it was created second.
  EXPECT_EQ(*journal, (Journal{"b.create", "a.create", "c.create", "b.enable", "a.enable", "c.enable", "b.start",
                               "a.start", "c.start"}));
  journal->clear();
  // Frame entries are off by default, which keeps the journals of the other tests down to
  // lifecycle callbacks.
  for (auto* r : world.FindComponents<Recorder>()) r->record_frames = true;
  Frames(1);
  EXPECT_EQ(*journal, (Journal{"b.frame", "a.frame", "c.frame", "b.after", "a.after", "c.after"}));
}

TEST_F(LifecycleTest, ComponentOnAnInactiveNodeGetsItsCallbacksAtFirstActivation) {
  Node* hidden = nullptr;
  world.Scenes().Register(0, "s", [&](World& w) {
    hidden = w.CreateNode("hidden");
    // Deactivated before the component is added, so even its create callback is held back.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(journal, "h");
  });
  world.LoadSceneNow(0);
  Frames(2);
  EXPECT_TRUE(journal->empty());
  hidden->SetActive(true);
  // SetActive delivers create and enable before it returns; start still waits for the next frame.
  EXPECT_EQ(*journal, (Journal{"h.create", "h.enable"}));
  Frames(1);
  EXPECT_EQ(*journal, (Journal{"h.create", "h.enable", "h.start"}));
  hidden->SetActive(false);
  hidden->SetActive(true);
  // Switching off and on again repeats only disable and enable; create and start happen once in a
  // component's life.
  EXPECT_EQ(*journal, (Journal{"h.create", "h.enable", "h.start", "h.disable", "h.enable"}));
}

TEST_F(LifecycleTest, RunTimeCreationRunsCreateAndEnableAtOnceAndStartBeforeItsFirstFrame) {
  Node* n = world.CreateNode("n");
  auto* r = n->AddComponent<Recorder>(journal, "n");
  r->record_frames = true;
  EXPECT_EQ(*journal, (Journal{"n.create", "n.enable"}));
  Frames(1);
  EXPECT_EQ(*journal, (Journal{"n.create", "n.enable", "n.start", "n.frame", "n.after"}));
}

TEST_F(LifecycleTest, TemplateInstanceIsNamedCloneAndCreatedAfterItsBuilderSetItUp) {
  struct Probe : Component {
    int value = 0;
    int seen_at_create = -1;
    void OnCreate() override { seen_at_create = value; }
  };
  world.Templates().Register("Coin", [](Node& root) {
    // The value is set after AddComponent returns. With the usual run-time creation OnCreate would
    // already have run and seen 0, so Instantiate must hold callbacks back until the builder is
    // finished.
    root.AddComponent<Probe>()->value = 7;
    root.GetWorld().CreateNode("Shine", &root);
  });
  Node* coin = world.Instantiate("Coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->Name(), "Coin(Clone)");
  EXPECT_EQ(coin->GetComponent<Probe>()->seen_at_create, 7);
  EXPECT_NE(coin->Find("Shine"), nullptr);
  EXPECT_EQ(world.FindByName("Coin(Clone)"), coin);
  // An unknown name gives null and a log line, so callers have to check the result.
  EXPECT_EQ(world.Instantiate("Nope"), nullptr);
  EXPECT_TRUE(log.Contains("unknown template 'Nope'"));
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
    // This name is what the log line puts before ".OnFrame".
    std::string_view TypeName() const override { return "Thrower"; }
  };
  world.CreateNode("bad")->AddComponent<Thrower>();
  auto* after = world.CreateNode("good")->AddComponent<Recorder>(journal, "good");
  after->record_frames = true;
  Frames(2);
  // Two frames give two log lines: a throw does not disable the component, which is called again
  // in the next frame.
  EXPECT_EQ(log.Count(LogLevel::Error, "Thrower.OnFrame on 'bad' failed: boom"), 2);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "good.frame"), 2);
}

TEST_F(LifecycleTest, FocusAndPauseReachActiveComponents) {
  world.CreateNode("a")->AddComponent<Recorder>(journal, "a");
  Node* off = world.CreateNode("off");
  off->AddComponent<Recorder>(journal, "off");
  off->SetActive(false);
  // Drops the entries from setting up, including the disable of "off", so only focus and pause
  // remain.
  journal->clear();
  world.SendFocus(false);
  world.SendPause(true);
  world.SendPause(false);
  world.SendFocus(true);
  EXPECT_EQ(*journal, (Journal{"a.unfocus", "a.pause", "a.resume", "a.focus"}));
}

}  // namespace
}  // namespace tw::test
