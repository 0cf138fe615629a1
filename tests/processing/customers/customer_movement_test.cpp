/*
 * Tests one customer's walk, feeding and departure without a queue. Spawn places it and sets it
 * entering; reaching the feeding point makes it Idle, a feeding returns it to Idle, and a leaver
 * is destroyed at its leave point. Both registered scenes are empty, so a scene change affects
 * only the customer that was marked to survive it.
 */
#include "processing/customers/customer_movement.hpp"

#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"

namespace tw::test {
namespace {

using State = CustomerMovement::CustomerState;

class CustomerMovementTest : public WorldFixture {
 protected:
  CustomerMovementTest() {
    world.Scenes().Register(1, "1_Hub World", [](World&) {});
    world.Scenes().Register(2, "2_Processing", [](World&) {});
    world.LoadSceneNow(1);
  }
  CustomerMovement& Spawn(Vec2 at, Vec2 feeding) {
    Node* node = world.CreateNode("Customer");
    node->SetPosition(at);
    world.CreateNode("Body", node)->AddComponent<SpriteRenderer>();
    world.CreateNode("Bar", node)->AddComponent<Canvas>();
    // Without this the scene changes in the last test would destroy the customer.
    world.SurviveSceneLoads(node);
    auto* walker = node->AddComponent<CustomerMovement>();
    walker->SetFeedingPos(feeding);
    walker->SetLeavePos({20, 0});
    walker->SetEntering();
    return *walker;
  }
  // True only if both the body and the bar are enabled, so a false result can mean that just one
  // of them is hidden.
  static bool Shown(const CustomerMovement& walker) {
    return walker.GetNode().GetComponentInChildren<SpriteRenderer>(true)->Enabled() &&
           walker.GetNode().GetComponentInChildren<Canvas>(true)->Enabled();
  }
};

TEST_F(CustomerMovementTest, TenUnitsAtFourPerSecondTakeAboutTwoAndAHalfSeconds) {
  CustomerMovement& walker = Spawn({10, 0}, {0, 0});
  // 10 units at 4 per second take 2.5 s, so the checks at 2.45 s and 2.55 s bracket the arrival.
  Run(2.45);
  EXPECT_EQ(walker.currentState, State::Entering);
  Run(0.1);
  EXPECT_EQ(walker.currentState, State::Idle);
  EXPECT_LT(walker.GetNode().Position().x, CustomerMovement::kArrivalDistance);
}

TEST_F(CustomerMovementTest, AFeedingPointWithinReachOfTheStartIsReachedOnTheFirstFrame) {
  CustomerMovement& walker = Spawn({0.05f, 0}, {0, 0});
  Frames(1);
  EXPECT_EQ(walker.currentState, State::Idle);
}

TEST_F(CustomerMovementTest, AFeedingRaisesItsEventOnceOnTheFrameItsTimeIsUpWithTheCustomerIdle) {
  CustomerMovement& walker = Spawn({0, 0}, {0, 0});
  Frames(1);
  int raised = 0;
  // Starts as Feeding, so the later check for Idle passes only if the handler has written it.
  State seen = State::Feeding;
  walker.OnFeedingComplete.Add([&] {
    ++raised;
    seen = walker.currentState;
  });
  walker.SetFeeding(2);
  // At 60 frames a second the feeding takes 120 frames; checking at 119 and 121 leaves a frame of
  // slack for rounding on each side.
  Frames(119);
  EXPECT_EQ(raised, 0);
  Frames(2);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(seen, State::Idle);
  Run(3);
  EXPECT_EQ(raised, 1);
}

TEST_F(CustomerMovementTest, OutsideTheHubTheCustomerIsHiddenButWalksOnAndALeaverGoesAtItsPoint) {
  CustomerMovement& walker = Spawn({10, 0}, {0, 0});
  Frames(1);
  EXPECT_TRUE(Shown(walker));
  world.LoadScene(2);
  Run(3);
  EXPECT_FALSE(Shown(walker));
  EXPECT_EQ(walker.currentState, State::Idle);
  walker.SetLeaving();
  // The handle outlives the customer, unlike the walker reference. About 20 units at 4 per second
  // take 5 s: the node still exists after two frames and 4.9 s, and is gone 0.2 s later.
  Handle<Node> customer = walker.GetNode().GetHandle();
  world.LoadScene(1);
  Frames(2);
  EXPECT_TRUE(Shown(walker));
  Run(4.9);
  EXPECT_FALSE(customer.Expired());
  Run(0.2);
  EXPECT_TRUE(customer.Expired());
}

}  // namespace
}  // namespace tw::test
