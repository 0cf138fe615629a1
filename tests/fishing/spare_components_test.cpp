/*
 * Tests three small components in isolation: a platform walker, a camera look driven by dragging,
 * and a trigger that raises an event. The walker stands in a hand-built world, gets its keys
 * through the input system and is judged after whole frames. The look is stepped by direct calls,
 * so that the result of each step can be checked as a number.
 */
#include <gtest/gtest.h>

#include "fishing/first_person_look.hpp"
#include "fishing/move_cam_ui.hpp"
#include "fishing/trigger.hpp"
#include "fishing/two_d_platformer_movement.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/input/input_system.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/colliders.hpp"

namespace tw::test {
namespace {

class PlatformerTest : public WorldFixture {
 protected:
  PlatformerTest() {
    Node* ground = world.CreateNode("Ground");
    // The walker's groundLayer has to name this same layer, or the ground would not count as
    // ground.
    ground->SetLayer(3);
    ground->SetPosition({0, -1});
    // The top of the ground is at y = -0.5, from its centre at -1 and half its height. The
    // walker's box starts with its bottom at -0.25, a quarter unit above it.
    ground->AddComponent<BoxCollider2D>()->SetSize({4, 1});
    Node* walker = world.CreateNode("Walker");
    walker->AddComponent<Body2D>();
    walker->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    mover = walker->AddComponent<TwoD_PlatformerMovement>();
    mover->groundLayer = LayerMask::Of({3});
    mover->groundCheckPosition = {0, -0.3f};
    mover->groundCheckSize = {0.4f, 0.1f};
  }
  // Feeds the input system directly. A key stays down until its up event is sent, so a new press
  // needs a release first.
  void Key(const char* key, bool down) {
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = key;
    world.EnsureSystem<InputSystem>().Apply(world, e);
  }
  Body2D& Body() { return *mover->entityRigidbody.Get(); }
  TwoD_PlatformerMovement* mover;
};

TEST_F(PlatformerTest, AAndDTogetherCancelAndAJumpIsPossibleOnceJustAfterALedge) {
  Frames(3);
  Key("A", true);
  Key("D", true);
  Frames(10);
  EXPECT_NEAR(Body().Velocity().x, 0, 1e-4f);
  Key("A", false);
  Key("D", false);
  EXPECT_EQ(Body().GravityScale(), 0);
  // Walk off: no ground under the box any more.
  mover->groundLayer = LayerMask::None();
  // A tenth of a second without ground still allows the jump, while 0.3 seconds in the next test
  // is too late, so the grace time lies between the two.
  Run(0.1);
  Key("Space", true);
  Frames(2);
  EXPECT_TRUE(mover->hasJumped);
  EXPECT_GT(Body().Velocity().y, 10);
  Key("Space", false);
  Frames(1);
  Key("W", true);
  // W is a fresh press in mid-air. A second jump would push the upward speed up again, so a
  // falling speed shows that it was refused.
  const float before = Body().Velocity().y;
  Frames(1);
  EXPECT_LT(Body().Velocity().y, before);
}

TEST_F(PlatformerTest, NoJumpOnceTheCoyoteTimeHasRunOut) {
  Frames(3);
  // Taking the layer away acts like walking off a ledge, without having to move the walker.
  mover->groundLayer = LayerMask::None();
  Run(0.3);
  Key("Space", true);
  Frames(2);
  EXPECT_FALSE(mover->hasJumped);
}

class LookTest : public WorldFixture {};

TEST_F(LookTest, PitchStopsAtNinetyAndSmoothingClosesTwoThirdsOfTheGap) {
  auto* area = world.CreateNode("Area")->AddComponent<MoveCamUI>();
  Node* body = world.CreateNode("Body");
  auto* look = world.CreateNode("Look")->AddComponent<FirstPersonLook>();
  look->moveCamUI = Handle<MoveCamUI>(area);
  look->character = body->GetHandle();
  area->drag = true;
  area->speed = 0;
  area->delta = {0, 30};
  area->lastpos = {0, 0};
  look->OnPhysicsStep();
  // This drag aims at 60, and the first step covers 60 / 1.5 = 40 of it, leaving a gap of 20. The
  // second step adds 20 / 1.5, about 13.33, which leaves 6.67, a third of the gap before it.
  EXPECT_NEAR(look->frameVelocity.y, 60.0f / 1.5f, 1e-3f);
  const float gap = 60 - look->frameVelocity.y;
  look->OnPhysicsStep();
  EXPECT_NEAR(60 - look->frameVelocity.y, gap / 3, 1e-3f);
  // Twenty more steps would add up to far more than 90, so the sum must be held at the limit.
  // Pitch has the opposite sign.
  for (int i = 0; i < 20; ++i) look->OnPhysicsStep();
  EXPECT_FLOAT_EQ(look->velocity.y, 90);
  EXPECT_FLOAT_EQ(look->Pitch(), -90);
  area->ResetCam();
  EXPECT_FALSE(area->CheckDrag());
}

TEST(TriggerTest, RunEventRaisesItsEvent) {
  Trigger trigger;
  int raised = 0;
  trigger.triggerEvent.Add([&] { ++raised; });
  trigger.runEvent();
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace tw::test
