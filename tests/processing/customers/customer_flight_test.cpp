/*
 * Checks the objects that fly or wobble while a customer is fed: which chunk or bag is picked, the
 * path and lifetime of a chunk, and the single bag sent after several feedings. The picks are
 * asked of the queue directly and the chunk flight is started by hand, without a customer. The
 * last case runs the whole chain from tap to payment.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "processing/customers/customer_fixture.hpp"
#include "processing/customers/rotate_meat_chunk.hpp"

namespace tw::test {
namespace {

class CustomerFlightTest : public CustomerFixture {};

TEST_F(CustomerFlightTest, DishValuesPickTheChunkAndHungerTargetsPickTheBag) {
  StartHub();
  // The limits close on different sides: a dish of exactly 150 or 450 keeps the smaller chunk,
  // while a target of exactly 300 or 650 already gets the next bag.
  const struct {
    float value;
    const char* chunk;
  } dishes[] = {{150, "Chunk0"}, {150.5f, "Chunk1"}, {450, "Chunk1"}, {451, "Chunk2"}};
  for (const auto& d : dishes) EXPECT_EQ(Queue().SelectMeatChunk(*Dish(d.value)), d.chunk) << d.value;
  const struct {
    int hunger;
    const char* bag;
  } targets[] = {{299, "Bag0"}, {300, "Bag1"}, {649, "Bag1"}, {650, "Bag2"}};
  for (const auto& t : targets) EXPECT_EQ(Queue().SelectMoneyBag(*Guest(t.hunger, 1)), t.bag) << t.hunger;
}

TEST_F(CustomerFlightTest, AChunkFliesAnArcTwoUnitsHighAndLandsOnTheTargetForAFifthOfASecond) {
  StartHub();
  MeatChunkManager& flyer = *Queue().meatChunkManager.Get();
  flyer.InstantiateMeatChunk("Chunk0", {-2, 0}, {2, 0});
  Node* chunk = flyer.currentMeatChunk();
  ASSERT_NE(chunk, nullptr);
  // The 2 is the height of the control point. The chunk itself peaks halfway at 0.5 * 2 = 1.
  EXPECT_EQ(flyer.flight.ControlPoint().y, 2);
  Run(0.5);
  // Halfway along a quadratic arc: a quarter of the start, half the control point and a quarter of the target.
  EXPECT_NEAR(chunk->Position().x, 0, 1e-3);
  EXPECT_NEAR(chunk->Position().y, 1, 1e-3);
  Run(0.52);
  EXPECT_FALSE(flyer.isMovingMeatChunk());
  EXPECT_EQ(chunk->Position().x, 2);
  // A handle is taken because the node is destroyed about 0.2 s after landing, which would leave
  // the raw pointer dangling.
  Handle<Node> landed = chunk->GetHandle();
  Run(0.15);
  EXPECT_FALSE(landed.Expired());
  Run(0.1);
  EXPECT_TRUE(landed.Expired());
}

TEST_F(CustomerFlightTest, AChunkWobblesFifteenDegreesEachWay) {
  StartHub();
  Node* chunk = world.CreateNode("Chunk");
  auto* wobble = chunk->AddComponent<RotateMeatChunk>();
  float widest = 0;
  for (int i = 0; i < 240; ++i) {
    Frames(1);
    widest = std::max(widest, std::abs(chunk->LocalRotation()));
  }
  EXPECT_NEAR(widest, wobble->wobbleAmount, 0.1f);
  EXPECT_LE(widest, 15);
}

TEST_F(CustomerFlightTest, FeedingOneCustomerThreeTimesCompletesThreeTimesAndSendsOneBag) {
  StartHub();
  WaitForCustomer();
  int bags = 0;
  for (float dish : {30.0f, 30.0f, 50.0f}) {
    ASSERT_TRUE(Tap(dish));
    // Only a change from no bag to a flying bag counts. The dishes add up to 30, 60 and 110, so
    // just the third passes the target of 100.
    const bool flying_before = Queue().bagOfMoneyManager->isMovingBagOfMoney();
    Eat();
    bags += !flying_before && Queue().bagOfMoneyManager->isMovingBagOfMoney();
    EXPECT_TRUE(Current()->OnFeedingComplete.Empty()) << "the completion took itself off";
  }
  EXPECT_EQ(bags, 1);
  EXPECT_EQ(HungerText(), "100/100") << "110 fed against 100 shows the target";
  Run(1.1);
  EXPECT_EQ(desk->paid, (std::vector<int>{60}));
}

}  // namespace
}  // namespace tw::test
