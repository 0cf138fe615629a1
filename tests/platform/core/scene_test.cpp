/*
 * Loads scenes in the three available ways and checks what is destroyed, what survives and what
 * lookups can find. The fixture registers two scenes whose builders run at each load and report
 * through Recorders to the shared journal. LoadSceneNow acts at once when called outside a frame,
 * LoadScene acts at the end of a frame, and LoadSceneAsync finishes a frame later and reports
 * through its operation object.
 */
#include <gtest/gtest.h>

#include "fixtures/recorder.hpp"
#include "fixtures/world_fixture.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

class SceneTest : public WorldFixture {
 protected:
  SceneTest() {
    world.Scenes().Register(0, "0_Loading", [this](World& w) {
      Node* keeper = w.CreateNode("Keeper");
      keeper->AddComponent<Recorder>(journal, "keeper");
      // Keeps this node out of the unloading that a later load does, while its neighbour
      // "LoadingOnly" goes.
      w.SurviveSceneLoads(keeper);
      w.CreateNode("LoadingOnly")->AddComponent<Recorder>(journal, "loading");
    });
    world.Scenes().Register(1, "1_Hub World",
                            [this](World& w) { w.CreateNode("Hub")->AddComponent<Recorder>(journal, "hub"); });
  }
};

TEST_F(SceneTest, ALoadTakesEffectAtTheEndOfTheFrameAndKeepsSurvivors) {
  world.LoadSceneNow(0);
  journal->clear();
  struct Loader : Component {
    void OnFrame() override {
      if (!asked) GetWorld().LoadScene("1_Hub World");
      asked = true;
      still_loading = GetWorld().ActiveSceneName() == "0_Loading";
    }
    bool asked = false, still_loading = false;
  };
  auto* loader = world.FindByName("LoadingOnly")->AddComponent<Loader>();
  EXPECT_EQ(world.ActiveSceneIndex(), 0);
  Frames(1);  // the loader starts
  Frames(1);  // asks, and the load happens at the end of this frame
  EXPECT_TRUE(world.FindByName("Hub"));
  EXPECT_EQ(world.FindByName("LoadingOnly"), nullptr);
  EXPECT_TRUE(world.FindByName("Keeper"));
  EXPECT_EQ(world.ActiveSceneName(), "1_Hub World");
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
  // The old scene is torn down before the new one is built, and the new one starts within the
  // load. The keeper has no entry, as surviving triggers no callback.
  EXPECT_EQ(*journal, (Journal{"loading.disable", "loading.destroy", "hub.create", "hub.enable", "hub.start"}));
  (void)loader;
}

TEST_F(SceneTest, AnAsynchronousLoadIsDoneOnALaterFrame) {
  world.LoadSceneNow(0);
  auto op = world.LoadSceneAsync(1);
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->is_done);
  Frames(1);
  // One frame is not enough: the old scene is still active and the operation is unfinished until
  // the second frame ends.
  EXPECT_FALSE(op->is_done);
  EXPECT_EQ(world.ActiveSceneIndex(), 0);
  Frames(1);
  EXPECT_TRUE(op->is_done);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(world.ActiveSceneIndex(), 1);
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithALogLine) {
  EXPECT_FALSE(world.LoadScene(9));
  EXPECT_FALSE(world.LoadScene("Nowhere"));
  // A refused asynchronous load returns null instead of an operation, so it must be checked before
  // use.
  EXPECT_EQ(world.LoadSceneAsync(9), nullptr);
  EXPECT_TRUE(log.Contains("cannot load scene 'Nowhere': no such scene"));
}

TEST_F(SceneTest, LookupsSearchEveryLoadedSceneAndSkipInactiveAndDoomedNodes) {
  world.LoadSceneNow(0);
  world.LoadSceneNow(1);
  Node* hub = world.FindByName("Hub");
  hub->SetTag("PlayerBoat");
  EXPECT_EQ(world.FindByTag("PlayerBoat"), hub);
  // The two are the keeper from scene 0 and the hub from scene 1; "LoadingOnly" went with its
  // scene.
  EXPECT_EQ(world.FindComponents<Recorder>().size(), 2u);  // keeper survived
  hub->SetActive(false);
  EXPECT_EQ(world.FindByTag("PlayerBoat"), nullptr);
  hub->SetActive(true);
  // No frame follows, so the node still exists, yet lookups already pass over it and only the
  // keeper's Recorder is counted.
  world.Destroy(hub);
  EXPECT_EQ(world.FindByName("Hub"), nullptr);
  EXPECT_EQ(world.FindComponents<Recorder>().size(), 1u);
}

TEST_F(SceneTest, AChildMadeToSurviveIsMovedToTheRootKeepingItsWorldPosition) {
  world.LoadSceneNow(0);
  Node* parent = world.CreateNode("parent");
  parent->SetLocalPosition({10, 5});
  Node* child = world.CreateNode("child", parent);
  child->SetLocalPosition({1, 1});
  // A child would be destroyed along with its parent, so it is detached first. Its world position
  // stays (10, 5) + (1, 1) = (11, 6).
  world.SurviveSceneLoads(child);
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_TRUE(Vec2::NearlyEqual(child->Position(), {11, 6}));
  world.LoadSceneNow(1);
  EXPECT_TRUE(world.FindByName("child"));
  EXPECT_EQ(world.FindByName("parent"), nullptr);
}

}  // namespace
}  // namespace tw::test
