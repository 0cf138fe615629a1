/*
 * Checks how a fish chooses its heading and where it may go: the vector and angle helpers, the
 * flock terms, the depth band, hooks, walls, the return to a spawner, the speed after a hit and
 * the limits of the sea. Several tests call the steering methods directly on fish at known
 * positions, so the expected vectors can be worked out by hand. They run a frame first and set
 * moveDirection afterwards, so that the frame cannot change the heading under test.
 */
#include "fishing/fish_movement.hpp"

#include <gtest/gtest.h>

#include "fishing/turn_towards.hpp"
#include "platform/physics/physics_system.hpp"
#include "sea_fixture.hpp"

namespace tw::test {
namespace {

TEST(FlockVectorsTest, NormalisationEqualityAndTurnFollowTheirThresholds) {
  EXPECT_EQ(FlockNormalized({0.00001f, 0}), Vec2{});
  EXPECT_FLOAT_EQ(FlockNormalized({0.00002f, 0}).x, 1);
  EXPECT_TRUE(IsZeroHeading({0.000009f, 0}));
  EXPECT_FALSE(IsZeroHeading({0.000011f, 0}));
  struct Turn {
    float from, to, max, expected;
  };
  for (const Turn& t : {Turn{0, 90, 10, 10}, Turn{0, 90, 200, 90}, Turn{10, -10, 5, 5}, Turn{350, 10, 15, 365},
                        Turn{-90, 180, 30, -120}})
    EXPECT_FLOAT_EQ(TurnTowards(t.from, t.to, t.max), t.expected) << t.from << " -> " << t.to;
  EXPECT_FLOAT_EQ(Angle360(-90), 270);
  EXPECT_FLOAT_EQ(Angle360(360), 0);
}

class FishMovementTest : public SeaFixture {
 protected:
  void SetUp() override {
    StartHub();
    EmptySea();
  }
  FishMovement& Fish(Vec2 at, const std::string& kind = "fish_sardine") {
    return *PlaceFish(at, kind).fish_movement.Get();
  }
};

TEST_F(FishMovementTest, OnlyFishOfTheSameKindInFrontAreNeighboursAndEachOnce) {
  FishMovement& a = Fish({0, -20});
  FishMovement& b = Fish({2, -20});
  Fish({1, -20}, "fish_anchovy");
  FishMovement& behind = Fish({-3, -20});
  Frames(1);
  a.moveDirection = {1, 0};
  // Of the three others, the anchovy at 1 is another kind and the sardine at -3 is behind, which
  // leaves b.
  const auto near = a.FishInRange();
  ASSERT_EQ(near.size(), 1u);
  EXPECT_EQ(near[0], &b);
  EXPECT_FALSE(a.InVisitionCone(behind.GetNode().Position()));
  // A point 0.7 behind counts as seen although the fish 3 behind does not, so very near points
  // pass whatever the heading.
  EXPECT_TRUE(a.InVisitionCone(a.GetNode().Position() + Vec2{-0.7f, 0}));
}

// Both neighbours are 5 away, one to the right and one above, so separation pushes equally left
// and down at unit length. Cohesion is the way to their middle: (2.5, -17.5) less (0, -20) is
// (2.5, 2.5). Without neighbours alignment keeps the fish's own heading and cohesion is zero.
TEST_F(FishMovementTest, TheFlockTermsWeighDistanceAndAverageTheNeighbours) {
  FishMovement& a = Fish({0, -20});
  FishMovement& b = Fish({5, -20});
  FishMovement& c = Fish({0, -15});
  Frames(1);
  b.moveDirection = {0, 1};
  c.moveDirection = {1, 0};
  const std::vector<FishMovement*> both{&b, &c};
  const Vec2 s = a.Separation(both);
  EXPECT_NEAR(s.x, -0.7071f, 1e-4f);
  EXPECT_NEAR(s.y, -0.7071f, 1e-4f);
  EXPECT_EQ(a.Aligment(both), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(a.Cohesion(both), (Vec2{2.5f, 2.5f}));
  a.moveDirection = {0, -1};
  EXPECT_EQ(a.Aligment({}), (Vec2{0, -1}));
  EXPECT_EQ(a.Cohesion({}), Vec2{});
}

TEST_F(FishMovementTest, TheWishPointsDownOnlyAboveTheBandsLine) {
  FishMovement& fish = Fish({0, -20});
  Frames(1);
  const float h = std::fabs(fish.bound_bot - fish.bound_top) / 12;
  // The line lies a quarter of a band above the lower edge of the fish's band, each band being a
  // twelfth of the height: a deepth of 2 puts it 1.75 twelfths below the top.
  const float line = fish.bound_top - h * (static_cast<float>(fish.deepth) - 0.25f);
  fish.GetNode().SetPosition({0, line});
  // The direction is random, hence the 50 tries. Exactly on the line still counts as not above it,
  // and a y of 0 is allowed on both sides.
  for (int i = 0; i < 50; ++i) EXPECT_GE(fish.SetNewRandomDirection(false).y, 0);
  fish.GetNode().SetPosition({0, line + 0.01f});
  for (int i = 0; i < 50; ++i) EXPECT_LE(fish.SetNewRandomDirection(false).y, 0);
}

TEST_F(FishMovementTest, AHookNearbyTurnsTheFishHalfwayAwayAndStaysNoticed) {
  FishMovement& fish = Fish({0, -20});
  Frames(1);
  Node* hook = world.CreateNode("Hook");
  hook->SetLayer(sea_layers::kHook);
  hook->SetPosition({2, -20});
  hook->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
  // No physics step runs before the query, so the new collider has to be synced by hand to be
  // found.
  Physics(world).SyncTransforms();
  fish.moveDirection = {0, 1};
  fish.SetMoveDirection();
  // Away from the hook is (-1, 0); halfway between that and (0, 1), at unit length, is (-0.7071,
  // 0.7071).
  EXPECT_NEAR(fish.moveDirection.x, -0.7071f, 1e-4f);
  EXPECT_NEAR(fish.moveDirection.y, 0.7071f, 1e-4f);
  // At a distance of 5 the hook no longer bends the heading, but the fish still holds on to it.
  hook->SetPosition({5, -20});
  fish.moveDirection = {0, 1};
  fish.SetMoveDirection();
  EXPECT_EQ(fish.moveDirection, (Vec2{0, 1}));
  EXPECT_EQ(fish.hookObject.Get(), hook);
}

TEST_F(FishMovementTest, AWallAheadBendsTheHeadingHalfwayToItsMirror) {
  FishMovement& fish = Fish({0, -20});
  Frames(1);
  Node* wall = world.CreateNode("Wall");
  wall->SetLayer(sea_layers::kObstacle);
  wall->SetPosition({0, -21.5f});
  wall->AddComponent<BoxCollider2D>()->SetSize({10, 0.5f});
  Physics(world).SyncTransforms();
  fish.trs_ray.Reset();
  fish.moveDirection = FlockNormalized({1, -1});
  fish.SetMoveDirection();
  // The mirror of the heading (0.7071, -0.7071) is (0.7071, 0.7071). Their sum has no y left, so
  // the fish ends up swimming along the wall.
  EXPECT_NEAR(fish.moveDirection.x, 1, 1e-4f);
  EXPECT_NEAR(fish.moveDirection.y, 0, 1e-4f);
}

TEST_F(FishMovementTest, AStillFishGoesBackToItsSpawnerOnlyWhileNoHookIsOut) {
  FishMovement& stuck = Fish({0, -20});
  FishMovement& moved = Fish({4, -20});
  FishMovement& loose = Fish({-4, -20});
  Node& spawn = *world.CreateNode("Spawner");
  spawn.SetPosition({0, -25});
  stuck.SetTrs_spawn(&spawn);
  moved.SetTrs_spawn(&spawn);
  Frames(1);
  // A shift of 2.01 is enough not to count as still. The third fish stays as well, because it was
  // given no spawner to return to.
  moved.GetNode().SetPosition({6.01f, -20});
  Run(3.05);
  EXPECT_EQ(stuck.GetNode().Position(), spawn.Position());
  EXPECT_EQ(moved.GetNode().Position(), (Vec2{6.01f, -20}));
  EXPECT_EQ(loose.GetNode().Position(), (Vec2{-4, -20}));
  // With a hook launched, the same wait must leave the stuck fish where it is.
  StandAt(ZoneX(InterationsHandler::kFishingTrigger));
  Panel().InteractionButton();
  stuck.GetNode().SetPosition({1, -20});
  Run(3.05);
  EXPECT_EQ(stuck.GetNode().Position(), (Vec2{1, -20}));
}

TEST_F(FishMovementTest, AHitQuadruplesTheSpeedForTwoSeconds) {
  FishMovement& fish = Fish({0, -20});
  Frames(1);
  fish.Attack();
  Frames(2);
  EXPECT_GT(fish.DirectionSpeed(), 2.8f);
  // The two frames above already count towards the two seconds, so this run ends after the boost
  // does.
  Run(2);
  EXPECT_EQ(fish.DirectionSpeed(), 0);
}

TEST_F(FishMovementTest, AFishNeverLeavesTheSea) {
  FishMovement& fish = Fish({9.9f, -39.9f});
  // At this speed a fish could cover 150 units in three seconds, so the bounds have to hold it
  // back.
  fish.moveSpeed = 50;
  Run(3);
  const Vec2 p = fish.GetNode().Position();
  EXPECT_GE(p.x, fish.bound_left);
  EXPECT_LE(p.x, fish.bound_right);
  EXPECT_GE(p.y, fish.bound_bot);
  EXPECT_LE(p.y, fish.bound_top);
  EXPECT_EQ(fish.GetNode().Z(), 0);
}

}  // namespace
}  // namespace tw::test
