/*
 * Runs the six authored customers in the hub and checks their figures, their animation, the
 * payment they leave and their survival of a scene change. The fixture builds the hub without the
 * title, and StartHub must run before the helpers, which reach the queue through its singleton. A
 * typical test adds a dish, waits until the customer stands waiting, feeds it through the walker
 * and lets time pass before it reads the queue, the money or the animation state. Scripted events,
 * such as the chest claim, are timed by watching the same manager that the game code uses.
 */
#include <gtest/gtest.h>

#include "animation/customer_animation_state_master.hpp"
#include "content/customers_content.hpp"
#include "content/hub_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "processing/customers/bag_of_money_manager.hpp"
#include "processing/customers/customer_manager.hpp"
#include "state/data_game_manager.hpp"
#include "ui/ui_manager.hpp"

namespace tw::test {
namespace {

using State = CustomerMovement::CustomerState;

/// A chest found in the very frame the money bag lands: its claim comes after the bag's in that frame.
class ChestWhenTheBagLands : public Component {
 public:
  // Compares this frame's bag state with the last one, so the claim is raised once, on the change
  // from moving to still, and not in each frame the bag is at rest.
  void OnFrame() override {
    const bool moving = CustomerManager::Instance()->bagOfMoneyManager->isMovingBagOfMoney();
    if (was_moving && !moving) {
      UIManager::Instance()->EnableClaimMenu(50, ClaimBy::chest);
      ++claims;
    }
    // Must come after the comparison; updated earlier, the change would never be seen.
    was_moving = moving;
  }
  bool was_moving = false;
  int claims = 0;
};

/// The shipped hub with its panel switcher and the six authored customers.
class CustomersContentTest : public HubFixture {
 protected:
  // The base constructor has already registered scene 1 with the title. This registration leaves
  // the title out, so StartHub finds no MainMenu and sets the launcher to idle itself.
  CustomersContentTest() {
    world.Scenes().Register(1, "1_Hub World", [](World& w) {
      content::PlaceHubGameState(w);
      content::PlaceHub(w, content::DefaultAssetsDir());
      w.CreateNode("UIManager")->AddComponent<UIManager>();
      content::PlaceCustomers(w, content::LoadedAuthoredData()->customers, content::DefaultAssetsDir());
    });
  }
  CustomerManager& Queue() { return *CustomerManager::Instance(); }
  CustomerMovement& Customer() { return *Queue().CurrentCustomerMovement(); }
  // Gives an empty text while no state is current, so a comparison fails instead of dereferencing
  // null.
  std::string AnimationState() {
    auto* master = Queue().InstantiatedCustomer()->GetComponentInChildren<CustomerAnimationStateMaster>();
    return master->GetCurrentState() ? master->GetCurrentState()->name : "";
  }
  std::string Clip() { return Queue().InstantiatedCustomer()->GetComponentInChildren<Animator>()->CurrentState(); }
  // Gives up after 900 frames so a customer that never arrives fails the test instead of hanging
  // it. The ASSERT returns from this helper only; the calling test carries on.
  void WaitForCustomer() {
    for (int i = 0; i < 900 && !Queue().IsCurrentCustomerWaiting(); ++i) Frames(1);
    ASSERT_TRUE(Queue().IsCurrentCustomerWaiting());
  }
  float Money() { return DataGameManager::Instance()->GetMoney(); }
};

TEST_F(CustomersContentTest, EverySixAuthoredCustomersIsACompleteFigureWithItsPosesAndBar) {
  StartHub();
  const auto& customers = content::LoadedAuthoredData()->customers;
  ASSERT_EQ(customers.size(), 6u);
  for (const auto& customer : customers) {
    SCOPED_TRACE(customer->customer_prefab);
    Node* figure = world.Instantiate(customer->customer_prefab);
    ASSERT_NE(figure, nullptr);
    EXPECT_NE(figure->GetComponent<CustomerMovement>(), nullptr);
    EXPECT_NE(figure->GetComponentInChildren<CustomerAnimationStateMaster>(), nullptr);
    Canvas* bar = figure->GetComponentInChildren<Canvas>();
    // Stops the test here because the next checks go through bar.
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetNode().GetComponentInChildren<Slider>(), nullptr);
    EXPECT_NE(bar->GetNode().GetComponentInChildren<Text>(), nullptr);
    std::vector<std::string> clips;
    for (const auto& clip : figure->GetComponentInChildren<Animator>()->Clips()) clips.push_back(clip.name);
    // The comparison covers order as well as names, so a reordered or additional clip fails too.
    EXPECT_EQ(clips, (std::vector<std::string>{"idle", "enter", "eat", "leave"}));
    world.Destroy(figure);
  }
  // Runs a frame after the figures are destroyed, so errors logged by their creation, their
  // removal or that frame are all in the log when it is read.
  Frames(1);
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << ::testing::PrintToString(log.Texts(LogLevel::Error));
}

TEST_F(CustomersContentTest, TheCustomersPoseFollowsItsWalkerFromEnteringToLeaving) {
  StartHub();
  // 40.9 stays below the first customer's target of 60, so the customer goes back to Idle after
  // eating and the test has to call SetLeaving itself.
  AddDish(40.9f);
  EXPECT_EQ(AnimationState(), "Entering");
  EXPECT_EQ(Clip(), "enter");
  WaitForCustomer();
  Frames(1);
  EXPECT_EQ(AnimationState(), "Idle");
  EXPECT_EQ(Clip(), "idle");
  Walker().BeginFeeding(Inventory().GetScaledFishList().front(), nullptr);
  Frames(1);
  EXPECT_EQ(AnimationState(), "Feeding");
  EXPECT_EQ(Clip(), "eat");
  // Long enough for the feeding to end; the pose must then fall back without any further call.
  Run(2.1);
  EXPECT_EQ(AnimationState(), "Idle");
  Customer().SetLeaving();
  Frames(1);
  EXPECT_EQ(AnimationState(), "Leaving");
  EXPECT_EQ(Clip(), "leave");
  EXPECT_FALSE(log.Contains("not found")) << "every condition of the authored stack is registered";
}

TEST_F(CustomersContentTest, AChestClaimInTheFrameTheBagLandsStillPaysTheCustomerOnce) {
  // The first customer's target is 60 and its money 60.
  StartHub();
  // One dish of 60 meets the target exactly, so a single feeding sets off the payment.
  AddDish(60);
  WaitForCustomer();
  auto* chest = world.CreateNode("Chest")->AddComponent<ChestWhenTheBagLands>();
  const float before = Money();
  ASSERT_EQ(Queue().currentCustomer->moneyToGive, 60);
  Walker().BeginFeeding(Inventory().GetScaledFishList().front(),
                        [&] { Inventory().RemoveFishItemScaled(Inventory().GetScaledFishList().front()); });
  // Covers the meal and the bag's flight, so the chest has made its claim in the landing frame by
  // the time the totals are read.
  Run(3.2);
  EXPECT_EQ(chest->claims, 1);
  // Both claims must be paid in full: starting from 0, the total would be 110. A lost bag claim
  // would leave 50, a doubled one 170.
  EXPECT_EQ(Money(), before + 60 + 50);
  EXPECT_EQ(Queue().GetCurrentCustomerIndex(), 1);
  // More time passes to show that neither claim is paid again later.
  Run(3);
  EXPECT_EQ(Money(), before + 60 + 50);
}

TEST_F(CustomersContentTest, AReloadedHubKeepsOneQueueAndItsCustomerWhomTheBeltStillFeeds) {
  StartHub();
  AddDish(20);
  WaitForCustomer();
  Node* customer = Queue().InstantiatedCustomer();
  world.LoadScene(2);
  Frames(2);
  world.LoadScene(1);
  Frames(2);
  EXPECT_EQ(world.FindComponents<CustomerManager>().size(), 1u);
  // Compares node addresses: the same customer must live through both loads, not be replaced by a
  // new one of the same kind.
  EXPECT_EQ(Queue().InstantiatedCustomer(), customer);
  bool removed = false;
  Walker().BeginFeeding(Inventory().GetScaledFishList().front(), [&] { removed = true; });
  // No frame runs between the call and this check, so the callback has to be called inside
  // BeginFeeding.
  EXPECT_TRUE(removed);
  EXPECT_EQ(Customer().currentState, State::Feeding);
}

}  // namespace
}  // namespace tw::test
