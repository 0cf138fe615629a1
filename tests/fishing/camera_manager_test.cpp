/*
 * Steps a small world by frames and checks how the camera zooms, how a second manager is dropped,
 * what is logged when the scene lacks a camera or bounds, and how the background follows the hook.
 * Each test places only the nodes it needs, so leaving out PlaceCamera is itself a test condition.
 * HookAt stands in for the launcher, which lets the parallax test set hook position and state
 * directly.
 */
#include "fishing/camera_manager.hpp"

#include <gtest/gtest.h>

#include "fishing/background_map_move.hpp"
#include "fishing/game_manager.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/core/node.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/render/camera2d.hpp"

namespace tw::test {
namespace {

/// A launcher whose hook stands where the test puts it.
class HookAt : public HookLauncherPort {
 public:
  void setLauncherState(HookLauncherState s) override { launcher_state_ = s; }
  void exitIdleState() override {}
  // The hook always exists here, so in the parallax test the launcher's state alone separates idle
  // from fishing.
  bool HasCurrentHook() const override { return true; }
  Vec2 CurrentHookPosition() const override { return hook; }
  void SteerHook(float, Vec2) override {}
  Vec2 hook;
};

class CameraManagerTest : public WorldFixture {
 protected:
  CameraManager& PlaceRig(const char* name = "CameraManager") {
    Node* rig = world.CreateNode(name);
    rig->AddComponent<VirtualCamera>()->camera_tag = "MainCamera";
    rig->AddComponent<CameraConfiner>();
    auto* manager = rig->AddComponent<CameraManager>();
    manager->shake_cam = Handle<CameraShake>(rig->AddComponent<CameraShake>());
    return *manager;
  }
  void PlaceCamera() {
    Node* node = world.CreateNode("Main Camera");
    node->SetTag("MainCamera");
    camera = node->AddComponent<Camera2D>();
    node->AddComponent<CameraBrain>();
  }
  Camera2D* camera = nullptr;
};

// The flat curve gives a weight of 0.5, so each move covers half of what is left to 4.5: 8.5, 6.5,
// 5.5, 5.0. The first move happens inside ChangeCameraZoom itself, before any step.
TEST_F(CameraManagerTest, AZoomMovesByTheCurvesWeightEachPhysicsStepAndWaitsWhilePaused) {
  PlaceCamera();
  CameraManager& manager = PlaceRig();
  manager.curve.keys = {{0, 0.5f}, {1, 0.5f}};
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 8.5f);
  manager.ChangeCameraZoom(4.5f, 1);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 6.5f);
  world.SetTimeScale(0);
  Frames(5);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 6.5f);
  world.SetTimeScale(1);
  // These two steps together advance the zoom by one move, from 6.5 to 5.5.
  world.Step(0.0);
  world.Step(0.02);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 5.5f);
  world.Step(0.02);
  EXPECT_FLOAT_EQ(camera->orthographic_size, 5.0f);
}

TEST_F(CameraManagerTest, ASecondManagerGoesAndTheFirstStays) {
  PlaceCamera();
  CameraManager& first = PlaceRig();
  // The first manager gets a frame of its own, so it is already in place when the second one
  // appears.
  Frames(1);
  PlaceRig("Second");
  Frames(1);
  EXPECT_EQ(CameraManager::Instance(), &first);
  EXPECT_EQ(world.FindByName("Second"), nullptr);
}

TEST_F(CameraManagerTest, MissingCameraAndBoundsAreReported) {
  PlaceRig();
  Frames(1);
  EXPECT_TRUE(log.Contains("CameraManager can't find an  object tagged with MainCamera"));
  EXPECT_TRUE(log.Contains("CameraManager can not find a gameObject tagged CameraBounds"));
  // With no camera to act on, these calls and the frames after them only have to run through;
  // nothing is expected of their result.
  CameraManager::Instance()->ShakeCamera();
  CameraManager::Instance()->StopShakeCamera();
  CameraManager::Instance()->resetCameraZoom(1);
  Frames(3);
}

struct ParallaxCase {
  float right;
  float hook;
  float background;
};

// With the marker at 20 the layer's x is 0.75 times the hook's: 10 gives 7.5 and -10 gives -7.5.
// The layer's starting x of 3 is replaced, not added to, while its y stays at -4 although the hook
// is at -5.
TEST_F(CameraManagerTest, TheBackgroundFollowsTheHookAgainstTheRightMarker) {
  auto* manager = world.CreateNode("GameManager")->AddComponent<GameManager>();
  auto* launcher = world.CreateNode("Launcher")->AddComponent<HookAt>();
  Node* right = world.CreateNode("SeaRight");
  manager->hook_launcher = Handle<HookLauncherPort>(launcher);
  manager->trs_bound_right = right->GetHandle();
  Node* layer = world.CreateNode("Background");
  layer->SetLocalPosition({3, -4});
  layer->AddComponent<BackgroundMapMove>();
  Frames(1);
  EXPECT_FLOAT_EQ(layer->LocalPosition().x, 3);  // still idle: the layer stays

  launcher->setLauncherState(HookLauncherState::Firing);
  // A marker at 0 leaves the layer where the case before put it.
  const ParallaxCase cases[] = {{20, 10, 7.5f}, {20, -10, -7.5f}, {20, 0, 0}, {20, 10, 7.5f}, {0, -10, 7.5f}};
  // The cases run in order on one layer and the last depends on the one before it. That one leaves
  // 7.5, so staying put can be told apart from being reset to 0.
  for (const ParallaxCase& c : cases) {
    right->SetLocalPosition({c.right, 0});
    launcher->hook = {c.hook, -5};
    Frames(1);
    EXPECT_FLOAT_EQ(layer->LocalPosition().x, c.background) << c.right << " " << c.hook;
    EXPECT_FLOAT_EQ(layer->LocalPosition().y, -4);
  }
}

}  // namespace
}  // namespace tw::test
