/*
 * Follows the hub's customer queue from arrival to payment, and through scene changes, a lost bag
 * and missing data. An accepted tap counts the dish at once and starts a two-second feeding. If
 * the target is met when it ends, a money bag flies, the claim desk is asked to pay and the next
 * customer walks in. The queue outlives scene loads, so steps that need the hub wait until it is
 * loaded again. The fixture's desk records each amount, which lets the tests tell one payment from
 * two.
 */
#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "processing/customers/customer_fixture.hpp"

namespace tw::test {
namespace {

using State = CustomerMovement::CustomerState;

class CustomerQueueTest : public CustomerFixture {};

TEST_F(CustomerQueueTest, ARunOfCustomersEatsPaysOnceEachAndTheNextWalksInAfterThePayment) {
  StartHub();
  WaitForCustomer();
  EXPECT_EQ(HungerText(), "0/100");

  // 60.9 and 40.2 count as 60 and 40: the second dish meets the target of 100.
  ASSERT_TRUE(Tap(60.9f));
  EXPECT_EQ(State(), State::Feeding);
  Eat();
  EXPECT_EQ(Queue().currentCustomerHunger, 60);
  EXPECT_EQ(HungerText(), "60/100");
  EXPECT_FALSE(Player()->Is_feeding());
  EXPECT_TRUE(desk->paid.empty());

  // Kept because InstantiatedCustomer() refers to the next customer once the bag has landed.
  Node* first = Queue().InstantiatedCustomer();
  ASSERT_TRUE(Tap(40.2f));
  Eat();
  EXPECT_EQ(HungerText(), "100/100");
  ASSERT_TRUE(Queue().bagOfMoneyManager->isMovingBagOfMoney());
  EXPECT_TRUE(Player()->Is_feeding()) << "the walker stays at the counter until the bag has landed";
  EXPECT_TRUE(desk->paid.empty());

  // The bag took off during the last Eat(), so one more second covers the rest of its flight. The
  // payment, the walker's release and the change of customer have then all taken place, while the
  // first customer still exists and is walking off.
  Run(1.0);
  EXPECT_EQ(desk->paid, (std::vector<int>{60}));
  EXPECT_FALSE(Player()->Is_feeding());
  EXPECT_EQ(Queue().GetCurrentCustomerIndex(), 1);
  EXPECT_NE(Queue().InstantiatedCustomer(), first);
  EXPECT_EQ(State(), State::Entering);
  EXPECT_EQ(HungerText(), "0/50");
  EXPECT_EQ(first->GetComponent<CustomerMovement>()->currentState, State::Leaving);

  Handle<Node> gone = first->GetHandle();
  WaitForCustomer();
  // The next customer needs about 2.5 s for its 10 units and the first about 3 s for its 12, so
  // 0.6 s more is enough for the first to be gone.
  Run(0.6);
  EXPECT_TRUE(gone.Expired()) << "the first customer walked 12 units at 4 per second and is gone";
  ASSERT_TRUE(Tap(50));
  // Covers the two seconds of feeding and the bag's flight of about one second.
  Run(3.1);
  EXPECT_EQ(desk->paid, (std::vector<int>{60, 30}));
  // The list of two is used up: the third customer is drawn from it.
  EXPECT_EQ(Queue().GetCurrentCustomerIndex(), 2);
  EXPECT_TRUE(Queue().currentCustomer == customers[0] || Queue().currentCustomer == customers[1]);
}

struct BeltCase {
  const char* name;
  State state;
  // The queue's own flag, kept apart from the customer's state because either one alone is enough
  // to refuse the tap.
  bool feeding_running;
  bool fed;
};

// A tap feeds and takes the dish only from a customer waiting at the counter with no feeding running.
TEST_F(CustomerQueueTest, ATapFeedsOnlyAWaitingCustomerAndOnlyThenTakesTheDish) {
  const BeltCase cases[] = {
      {"entering", State::Entering, false, false},
      {"waiting", State::Idle, false, true},
      {"feeding", State::Feeding, true, false},
      {"leaving", State::Leaving, false, false},
      {"waiting, but the queue still feeds", State::Idle, true, false},
  };
  StartHub();
  WaitForCustomer();
  for (const BeltCase& c : cases) {
    SCOPED_TRACE(c.name);
    // State and flags are forced for each case, because the accepted tap in "waiting" leaves a
    // feeding running that would otherwise decide the cases after it. Hunger is read anew for the
    // same reason: that tap has raised it by 10.
    Current()->currentState = c.state;
    Queue().isFeeding = c.feeding_running;
    Player()->SetIs_feeding(false);
    const float hunger = Queue().currentCustomerHunger;
    EXPECT_EQ(Tap(10), c.fed);
    EXPECT_EQ(Player()->Is_feeding(), c.fed);
    EXPECT_EQ(Queue().currentCustomerHunger, c.fed ? hunger + 10 : hunger);
    EXPECT_EQ(State(), c.fed ? State::Feeding : c.state);
  }
}

TEST_F(CustomerQueueTest, AFeedingGoesOnWhileTheProcessingSceneIsUpAndItsEndWaitsForTheHub) {
  StartHub();
  WaitForCustomer();
  // One dish of 120 passes the target of 100, so a bag is due as soon as the feeding ends.
  ASSERT_TRUE(Tap(120));
  Load(kProcessing);
  Node* customer = Queue().InstantiatedCustomer();
  ASSERT_NE(customer, nullptr) << "the customer survives the scene load";
  EXPECT_FALSE(customer->GetComponentInChildren<SpriteRenderer>(true)->Enabled());
  EXPECT_FALSE(Queue().hungerCanvas->Enabled());

  Run(2.5);
  EXPECT_EQ(State(), State::Idle) << "the feeding ran its two seconds out of sight";
  // The end of the feeding is kept as a single held step. isFeeding stays true with it, so the
  // queue accepts no further dish before the hub is back.
  EXPECT_EQ(Queue().HeldSteps(), 1u);
  EXPECT_TRUE(Queue().isFeeding);
  EXPECT_FALSE(Queue().bagOfMoneyManager->isMovingBagOfMoney());
  EXPECT_TRUE(desk->paid.empty());

  Load(kHub);
  EXPECT_TRUE(customer->GetComponentInChildren<SpriteRenderer>(true)->Enabled());
  EXPECT_TRUE(Queue().hungerCanvas->Enabled());
  // The return to the hub has run the held step: the feeding is closed and only now does the bag
  // take off.
  EXPECT_EQ(Queue().HeldSteps(), 0u);
  EXPECT_FALSE(Queue().isFeeding);
  ASSERT_TRUE(Queue().bagOfMoneyManager->isMovingBagOfMoney());
  Run(1.1);
  EXPECT_EQ(desk->paid, (std::vector<int>{60}));
  EXPECT_EQ(world.FindComponents<CustomerManager>().size(), 1u) << "the hub's new copy removed itself";
}

TEST_F(CustomerQueueTest, AHubLeftDuringTheBagFlightPaysOnceOnTheReturnAndTheNextCustomerComes) {
  StartHub();
  WaitForCustomer();
  ASSERT_TRUE(Tap(100));
  // The feeding has ended and the bag is only about 0.2 s into its flight when the hub is left.
  Run(2.2);
  ASSERT_TRUE(Queue().bagOfMoneyManager->isMovingBagOfMoney());
  Node* first = Queue().InstantiatedCustomer();
  Load(kProcessing);
  Eat();
  EXPECT_TRUE(desk->paid.empty()) << "no popup outside the hub";
  EXPECT_EQ(Queue().InstantiatedCustomer(), first);

  Load(kHub);
  // The payment that came due outside the hub is made within the two frames of Load(), without a
  // second flight. The three seconds further down would reveal a repeated payment.
  EXPECT_EQ(desk->paid, (std::vector<int>{60}));
  EXPECT_EQ(first->GetComponent<CustomerMovement>()->currentState, State::Leaving);
  EXPECT_EQ(State(), State::Entering);
  EXPECT_EQ(Queue().GetCurrentCustomerIndex(), 1);
  Run(3.0);
  EXPECT_EQ(desk->paid.size(), 1u);
}

TEST_F(CustomerQueueTest, ABagThatVanishesInFlightStillPaysAtOnce) {
  StartHub();
  WaitForCustomer();
  ASSERT_TRUE(Tap(100));
  Run(2.2);
  // The bag still has most of its one-second flight ahead, so a payment within two frames can only
  // come from noticing that it is gone.
  world.Destroy(Queue().bagOfMoneyManager->currentBagOfMoney());
  Frames(2);
  EXPECT_EQ(desk->paid, (std::vector<int>{60}));
}

// The fixture has no inventory, so the ready queue reads empty after every dish.
TEST_F(CustomerQueueTest, TheFeedingStepOfTheTutorialEndsWithTheLastDishWhetherOrNotTheCustomerIsFull) {
  for (const float dish : {30.0f, 100.0f}) {
    SCOPED_TRACE(dish);
    // Set again in each round, since the round before moved the tutorial on to 9. It has to be
    // stored before the hub is built for the tutorial to start at this step.
    store->SetInt("Tutorial", 8);
    StartHub();
    WaitForCustomer();
    ASSERT_TRUE(Tap(dish));
    Frames(60);
    EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), 8);
    Eat();
    EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), 9);
    // The queue survives scene loads. Left alive, it would make the second round's new copy remove
    // itself, and the customer already fed 30 would carry over.
    world.Destroy(&Queue().GetNode());
    Frames(1);
  }
}

TEST_F(CustomerQueueTest, AnEmptyListIsOneErrorAndLeavesNoOneToFeed) {
  // Has to come before StartHub(), because BuildHub hands the list to the manager.
  customers.clear();
  StartHub();
  Run(1);
  EXPECT_EQ(log.Count(LogLevel::Error, "Customer list is empty."), 1);
  EXPECT_EQ(Queue().InstantiatedCustomer(), nullptr);
  EXPECT_FALSE(Tap(100));
}

TEST_F(CustomerQueueTest, AMissingTemplateAfterAPaymentLeavesNoCurrentCustomer) {
  // The second template name is never registered, so the failure appears only after the first
  // customer has paid. The fixture builds customer names from the hunger, hence 'Guest 50' in the
  // warning.
  customers = {Guest(100, 60), Guest(50, 30, "Nobody")};
  StartHub();
  WaitForCustomer();
  ASSERT_TRUE(Tap(100));
  Run(3.1);
  EXPECT_EQ(desk->paid, (std::vector<int>{60}));
  EXPECT_EQ(Queue().InstantiatedCustomer(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Customer template 'Nobody' of 'Guest 50' is missing."), 1);
  EXPECT_FALSE(Tap(100));
  // With no current customer the call just logs a warning, so it can be made in this state.
  Queue().RemoveCustomer();
  EXPECT_EQ(log.Count(LogLevel::Warning, "No instantiated customer found to remove."), 1);
}

}  // namespace
}  // namespace tw::test
