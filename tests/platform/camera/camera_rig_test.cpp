/*
 * Steps a world in which a virtual camera follows a target node and steers the main camera's node,
 * then reads that node's position as what the player sees. The fixture settles the view on a
 * target at the origin with a cut, so the tests start from x 0 with a second target waiting at x
 * 10. Blends, confinement and shakes are each checked at chosen frame counts, since a change to a
 * target or a lens shows up only after a frame has run. The last test builds its own world to
 * check that the rig rebinds across scene loads.
 */
#include <cmath>

#include "fixtures/world_fixture.hpp"
#include "platform/camera/camera_brain.hpp"
#include "platform/camera/camera_confiner.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/render/camera2d.hpp"

namespace tw::test {
namespace {

// Frames of 1/8 s, exact in binary, so blend times land on frame ends. With no renderer the camera's viewport is
// the default portrait one, 540 x 960: half the view is 0.5625 x the lens size wide.
constexpr double kEighth = 0.125;
constexpr float kAspect = 540.0f / 960.0f;

// With the lens size at 4 the view reaches 4 units up and down and 4 x 0.5625 = 2.25 to either
// side, which the confiner limits build on.
class CameraRig : public WorldFixture {
 protected:
  CameraRig() {
    camera_node = world.CreateNode("Main Camera");
    camera_node->SetTag("MainCamera");
    camera = camera_node->AddComponent<Camera2D>();
    camera_node->AddComponent<CameraBrain>();
    rig_node = world.CreateNode("rig");
    rig = rig_node->AddComponent<VirtualCamera>();
    rig->SetLensSize(4);
    a = world.CreateNode("a");
    b = world.CreateNode("b");
    b->SetPosition({10, 0});
    rig->Follow(a, CameraBlendStyle::Cut, 0);
    // The cut needs a frame to reach the camera; without it the first test would look for a lens
    // size and output not yet applied.
    Frames(1, kEighth);
  }

  Vec2 Seen() const { return camera_node->Position(); }

  Node* camera_node;
  Camera2D* camera;
  Node* rig_node;
  VirtualCamera* rig;
  Node* a;
  Node* b;
};

TEST_F(CameraRig, DrivesTheBrainCameraAfterEveryFrame) {
  EXPECT_EQ(rig->Output(), camera);
  EXPECT_EQ(camera->orthographic_size, 4);
  a->SetPosition({1, 2});
  Frames(1, kEighth);
  EXPECT_EQ(Seen(), (Vec2{1, 2}));
}

struct BlendCase {
  CameraBlendStyle style;
  float x_at_quarter;  // of a 1 s blend from x 0 to x 10
  float x_at_half;
};

TEST_F(CameraRig, BlendsReachTheirTargetInTheirTimeAlongTheirCurve) {
  const BlendCase cases[] = {
      {CameraBlendStyle::Linear, 2.5f, 5.0f},
      {CameraBlendStyle::EaseInOut, 1.5625f, 5.0f},  // 3t^2 - 2t^3 at t = 1/4
      {CameraBlendStyle::Cut, 10.0f, 10.0f},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    // Cuts back to x 0 so that the previous row's end position does not become this row's start.
    rig->Follow(a, CameraBlendStyle::Cut, 0);
    Frames(1, kEighth);
    ASSERT_EQ(Seen().x, 0);
    rig->Follow(b, c.style, 1);
    // The checks fall at 2, 4, 7 and 8 frames, which is 0.25, 0.5, 0.875 and 1 s of the blend.
    Frames(2, kEighth);
    EXPECT_NEAR(Seen().x, c.x_at_quarter, 1e-4);
    Frames(2, kEighth);
    EXPECT_NEAR(Seen().x, c.x_at_half, 1e-4);
    Frames(3, kEighth);
    // One frame before the end the curve may be close to the target but must not have overshot it.
    EXPECT_LT(Seen().x, 10.0f + 1e-4f);
    Frames(1, kEighth);  // 1 s
    EXPECT_EQ(Seen().x, 10);
    EXPECT_FALSE(rig->IsBlending());
    b->SetPosition({12, 0});  // then it follows
    Frames(1, kEighth);
    EXPECT_EQ(Seen().x, 12);
    // The target moved to 12 above, and the next row's expected values assume a blend that ends at
    // 10.
    b->SetPosition({10, 0});
  }
}

TEST_F(CameraRig, ABlendStartsFromWhereTheViewIsMidBlend) {
  rig->Follow(b, CameraBlendStyle::Linear, 1);
  Frames(4, kEighth);  // at x 5
  rig->Follow(a, CameraBlendStyle::Linear, 1);
  // Half of a 1 s blend from 5 to 0 gives 2.5. Starting from the old target at 10 would give 5
  // instead.
  Frames(4, kEighth);
  EXPECT_NEAR(Seen().x, 2.5f, 1e-4);
}

TEST_F(CameraRig, TheConfinerHoldsTheViewInsideTheBounds) {
  Node* bounds = world.CreateNode("bounds");
  bounds->AddComponent<BoxCollider2D>()->SetSize({20, 10});  // x -10..10, y -5..5
  auto* confiner = rig_node->AddComponent<CameraConfiner>();
  confiner->SetBounds(bounds->GetComponent<BoxCollider2D>());
  struct Case {
    Vec2 target;
    float lens;
    Vec2 seen;
  };
  const Case cases[] = {
      {{0, 0}, 4, {0, 0}},
      {{100, 100}, 4, {10 - 4 * kAspect, 1}},
      {{-100, -100}, 4, {-10 + 4 * kAspect, -1}},
      {{3, 0.5f}, 4, {3, 0.5f}},
      {{3, 3}, 8, {3, 0}},  // 16 tall in a 10 tall box: centred
  };
  // For the target at (100, 100) with lens 4, the centre stops at x 10 - 2.25 = 7.75 and y 5 - 4 =
  // 1, where the view's edges touch the box.
  for (const Case& c : cases) {
    a->SetPosition(c.target);
    rig->SetLensSize(c.lens);
    Frames(1, kEighth);
    EXPECT_NEAR(Seen().x, c.seen.x, 1e-4);
    EXPECT_NEAR(Seen().y, c.seen.y, 1e-4);
    Vec2 half = camera->HalfExtents();
    // The lens 8 view cannot fit vertically, so its top and bottom are left unchecked. Its width
    // of 9 still fits in 20, so the sides are checked for all rows.
    if (c.lens * 2 <= 10) {
      EXPECT_GE(Seen().y - half.y, -5 - 1e-4);
      EXPECT_LE(Seen().y + half.y, 5 + 1e-4);
    }
    EXPECT_GE(Seen().x - half.x, -10 - 1e-4);
    EXPECT_LE(Seen().x + half.x, 10 + 1e-4);
  }
}

// The rule: blends and shakes count game time and hold still at time scale 0; a settled view follows every frame.
TEST_F(CameraRig, AtTimeScaleZeroBlendsWaitWhileTheFollowGoesOn) {
  rig->Follow(b, CameraBlendStyle::Linear, 1);
  Frames(4, kEighth);
  ASSERT_NEAR(Seen().x, 5, 1e-4);
  world.SetTimeScale(0);
  // Eight frames are a full second, long enough to finish the blend if it ran on unscaled time.
  Frames(8, kEighth);
  EXPECT_NEAR(Seen().x, 5, 1e-4);
  world.SetTimeScale(1);
  // The remaining half second lands exactly on the target, so the pause neither used up nor added
  // blend time.
  Frames(4, kEighth);
  EXPECT_EQ(Seen().x, 10);

  world.SetTimeScale(0);
  // This paused frame comes before the target moves, so the jump to (11, 3) happens wholly at
  // scale 0.
  Frames(1, kEighth);
  b->SetPosition({11, 3});
  Frames(1, kEighth);
  EXPECT_EQ(Seen(), (Vec2{11, 3}));
}

TEST_F(CameraRig, ShakeStartsStopsAndFades) {
  auto* shake = rig_node->AddComponent<CameraShake>();
  shake->amplitude = 0.5f;
  shake->duration = 0;  // until stopped
  shake->Start();
  float furthest = 0;
  for (int i = 0; i < 16; ++i) {
    // Sixteen frames of 1/32 s sample half a second of shaking. One sample could happen to lie
    // near the centre, so the furthest is kept.
    Frames(1, kEighth / 4);
    float d = Seen().Length();
    // The bound allows the full amplitude on both axes at once: 0.5 x sqrt(2), about 0.707.
    EXPECT_LE(d, 0.5f * std::sqrt(2.0f) + 1e-4f);
    furthest = std::max(furthest, d);
  }
  EXPECT_GT(furthest, 0.1f);
  shake->Stop();
  Frames(1, kEighth);
  EXPECT_EQ(Seen(), (Vec2{0, 0}));

  // Two frames' worth of shaking, one spent before the pause and one after. The three paused
  // frames would outlast it if they counted.
  shake->duration = 0.25f;
  shake->Start();
  Frames(1, kEighth);
  EXPECT_TRUE(shake->IsShaking());
  world.SetTimeScale(0);
  Vec2 held = Seen();
  Frames(3, kEighth);
  EXPECT_EQ(Seen(), held);
  world.SetTimeScale(1);
  Frames(1, kEighth);
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(Seen(), (Vec2{0, 0}));
}

// A rig that survives scene loads finds the new scene's camera, bounds and default target, and leaves alone a
// main camera without a brain.
TEST(CameraRigScenes, RefindsItsObjectsAfterEverySceneLoad) {
  World world;
  auto hub = [](World& w) {
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera2D>();
    cam->AddComponent<CameraBrain>();
    Node* bounds = w.CreateNode("bounds");
    bounds->SetTag("CameraBounds");
    bounds->AddComponent<BoxCollider2D>()->SetSize({20, 20});
    Node* boat = w.CreateNode("boat");
    boat->SetTag("PlayerBoat");
    // Far outside the bounds, whose right edge is at x 10, so a rig that had found the boat but
    // not the bounds would show up at x 100.
    boat->SetPosition({100, 3});
  };
  world.Scenes().Register(0, "hub", hub);
  world.Scenes().Register(1, "processing", [](World& w) {
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera2D>()->orthographic_size = 3;
  });
  Node* rig_node = world.CreateNode("rig");
  world.SurviveSceneLoads(rig_node);
  auto* rig = rig_node->AddComponent<VirtualCamera>();
  rig->default_target_tag = "PlayerBoat";
  rig->SetLensSize(4);
  rig_node->AddComponent<CameraConfiner>()->bounds_tag = "CameraBounds";

  world.LoadSceneNow("hub");
  world.Step(kEighth);
  ASSERT_NE(rig->Output(), nullptr);
  EXPECT_EQ(rig->FollowTarget()->Name(), "boat");
  EXPECT_NEAR(rig->Output()->GetNode().Position().x, 10 - 4 * kAspect, 1e-4);  // confined

  world.LoadSceneNow("processing");
  world.Step(kEighth);
  EXPECT_EQ(rig->Output(), nullptr);
  EXPECT_EQ(rig->FollowTarget(), nullptr);
  // The size is still the 3 this scene set, not the rig's 4, so the rig has not touched a camera
  // without a brain.
  EXPECT_EQ(world.FindComponent<Camera2D>()->orthographic_size, 3);

  world.LoadSceneNow("hub");
  // Loading the hub again builds new nodes, so the boat has to be looked up afresh, and the rig
  // must follow this one.
  Node* boat = world.FindByTag("PlayerBoat");
  boat->SetPosition({-1, 2});
  world.Step(kEighth);
  ASSERT_NE(rig->Output(), nullptr);
  EXPECT_EQ(rig->FollowTarget(), boat);
  // This position lies well inside the limits, so the confiner leaves it unchanged and it can be
  // compared exactly.
  EXPECT_EQ(rig->Output()->GetNode().Position(), (Vec2{-1, 2}));
  EXPECT_EQ(rig_node->GetComponent<CameraConfiner>()->Bounds(),
            world.FindByTag("CameraBounds")->GetComponent<Collider2D>());
}

}  // namespace
}  // namespace tw::test
