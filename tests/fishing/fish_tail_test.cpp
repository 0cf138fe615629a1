/*
 * Checks the parts that react around a fish: the tail's collider against its drawn line, the
 * damped spring, and the generic Health component that removes its node. The tail is tested on a
 * moving fish, the spring as a bare function and Health on an empty node.
 */
#include "fishing/fish_animation.hpp"

#include <gtest/gtest.h>

#include "fishing/health.hpp"
#include "sea_fixture.hpp"

namespace tw::test {
namespace {

class FishTailTest : public SeaFixture {
 protected:
  void SetUp() override {
    StartHub();
    EmptySea();
  }
};

TEST_F(FishTailTest, TheTailsColliderLiesOnItsLineAndFollowsTheFish) {
  FishHealth& fish = PlaceFish({0, -20});
  fish.fish_movement->moveSpeed = 3;
  Run(1);
  FishAnimation* tail = fish.GetNode().GetComponentInChildren<FishAnimation>();
  ASSERT_NE(tail, nullptr);
  const auto line = tail->line_rend->WorldPoints();
  const auto& edge = tail->edge_col->Points();
  ASSERT_EQ(line.size(), static_cast<std::size_t>(tail->lenght));
  ASSERT_EQ(edge.size(), line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The collider's points are local to the tail node, so they are taken to world space before
    // being compared with the line.
    const Vec2 back = tail->GetNode().TransformPoint(edge[i]);
    EXPECT_NEAR(back.x, line[i].x, 1e-4f);
    EXPECT_NEAR(back.y, line[i].y, 1e-4f);
  }
  EXPECT_EQ(line[0], tail->taget_dir->Position());
}

TEST_F(FishTailTest, TheSpringReachesItsTargetWithoutOvershoot) {
  Vec2 velocity;
  Vec2 p{0, 0};
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    // The velocity carries over between calls; 120 steps make two seconds, twenty times the
    // smoothing time.
    p = SmoothDamp(p, {1, 0}, velocity, 0.1f, 1.0f / 60);
    EXPECT_LE(p.x, 1);
    EXPECT_GE(p.x, last);
    last = p.x;
  }
  EXPECT_NEAR(p.x, 1, 1e-3f);
}

TEST_F(FishTailTest, AGenericHealthGoesInABurstAtNoHitPointsLeft) {
  Node* thing = world.CreateNode("Thing");
  auto* health = thing->AddComponent<Health>();
  EXPECT_EQ(health->currentHealth, 5);
  // Four of five points leave one, so the node has to survive this frame.
  health->dealDamage(4);
  Frames(1);
  EXPECT_FALSE(thing->IsDestroyRequested());
  const Handle<Node> handle = thing->GetHandle();
  health->dealDamage(1);
  Frames(1);
  EXPECT_FALSE(handle.Get());
}

}  // namespace
}  // namespace tw::test
