#include <cmath>

#include "platform/physics/physics_fixture.hpp"

namespace tw::test {
namespace {

struct MotionCase {
  const char* what;
  BodyType type;
  float gravity_scale;
  Vec2 velocity;
  Vec2 after_ten_steps;
};

// Ten steps of 0.02 s under gravity (0, -10): the step integrates velocity first, so y = 0.0004 * -10 * (1 + .. + 10).
TEST_F(PhysicsFixture, BodiesMoveByTypeGravityScaleAndVelocity) {
  physics.SetGravity({0, -10});
  const MotionCase cases[] = {
      {"dynamic falls", BodyType::Dynamic, 1, {0, 0}, {0, -0.22f}},
      {"dynamic, twice the gravity", BodyType::Dynamic, 2, {0, 0}, {0, -0.44f}},
      {"dynamic floating, moving right", BodyType::Dynamic, 0, {1, 0}, {0.2f, 0}},
      {"kinematic ignores gravity", BodyType::Kinematic, 1, {1, 0}, {0.2f, 0}},
      {"static stays", BodyType::Static, 1, {1, 0}, {0, 0}},
  };
  for (const MotionCase& c : cases) {
    SCOPED_TRACE(c.what);
    Node* n = world.CreateNode(c.what);
    auto* body = n->AddComponent<Body2D>();
    body->SetType(c.type);
    body->SetGravityScale(c.gravity_scale);
    body->SetVelocity(c.velocity);
    n->AddComponent<CircleCollider2D>();
    Steps(10);
    EXPECT_NEAR(n->Position().x, c.after_ten_steps.x, 1e-4);
    EXPECT_NEAR(n->Position().y, c.after_ten_steps.y, 1e-4);
    world.Destroy(n);
    Steps(1);  // out of the way of the next case
  }
}

// A box dropped with most of its width beyond the ground's corner tips over, unless its rotation is frozen.
TEST_F(PhysicsFixture, FrozenRotationKeepsABodyUpright) {
  physics.SetGravity({0, -10});
  auto drop = [&](const char* name, float x, bool freeze) {
    StaticBox(std::string(name) + " ground", {x, -0.5f}, {2, 1});
    Node* n = world.CreateNode(name);
    n->SetPosition({x + 1.3f, 0.6f});
    auto* body = n->AddComponent<Body2D>();
    body->SetFreezeRotation(freeze);
    n->AddComponent<BoxCollider2D>();
    return n;
  };
  Node* free_box = drop("free", 0, false);
  Node* frozen = drop("frozen", 10, true);
  frozen->GetComponent<Body2D>()->SetAngularVelocity(90);
  Steps(50);
  EXPECT_GT(std::fabs(free_box->Rotation()), 10.0f);
  EXPECT_EQ(frozen->Rotation(), 0.0f);
  EXPECT_EQ(frozen->GetComponent<Body2D>()->AngularVelocity(), 0.0f);
}

// Both ways of moving a body jump it past a wall in its path: no contact, and its velocity goes on.
TEST_F(PhysicsFixture, SettingThePositionTeleports) {
  Node* wall = StaticBox("wall", {3, 0}, {1, 4});
  Listen(wall);
  Node* by_body = Ball("by_body", {0, 0}, 0.25f, {10, 0});
  Node* by_node = Ball("by_node", {0, 1}, 0.25f, {10, 0});
  Steps(1);
  by_body->GetComponent<Body2D>()->SetPosition({6, 0});
  EXPECT_EQ(by_body->Position(), (Vec2{6, 0}));
  by_node->SetPosition({6, 1});
  Steps(1);
  EXPECT_NEAR(by_body->Position().x, 6.2f, 1e-4);
  EXPECT_NEAR(by_node->Position().x, 6.2f, 1e-4);
  EXPECT_NEAR(by_node->GetComponent<Body2D>()->Velocity().x, 10, 1e-4);
  EXPECT_TRUE(journal->empty());
}

TEST_F(PhysicsFixture, ChildCollidersRideTheirBody) {
  Node* zone = StaticBox("zone", {2, 0}, {0.5f, 0.5f});
  zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  Listen(zone);
  Node* root = world.CreateNode("root");
  root->AddComponent<Body2D>()->SetVelocity({5, 0});
  Node* arm = world.CreateNode("arm", root);
  arm->SetLocalPosition({1, 0});
  auto* tip = arm->AddComponent<CircleCollider2D>();
  tip->SetRadius(0.1f);
  Steps(4);  // the arm's tip reaches x 1.4 + 0.1, short of the zone at 1.75
  EXPECT_TRUE(journal->empty());
  EXPECT_NEAR(tip->Bounds().Center().x, 1.4f, 1e-4);
  Steps(3);  // reaches 1.8 at step 7; a trigger notices the step after
  EXPECT_TRUE(journal->empty());
  Steps(1);
  EXPECT_EQ(*journal, std::vector<std::string>{"zone:begin arm"});
}

TEST_F(PhysicsFixture, ADisabledBodyLeavesItsColliderStaticAndResumesItsVelocity) {
  Node* n = Ball("ball", {0, 0}, 0.25f, {5, 0});
  auto* body = n->GetComponent<Body2D>();
  Steps(2);
  body->SetEnabled(false);
  Steps(2);
  EXPECT_NEAR(n->Position().x, 0.2f, 1e-4);
  EXPECT_EQ(physics.OverlapCircle({0.2f, 0}, 0.1f), n->GetComponent<CircleCollider2D>());
  body->SetEnabled(true);
  Steps(2);
  EXPECT_NEAR(n->Position().x, 0.4f, 1e-4);
}

}  // namespace
}  // namespace tw::test
