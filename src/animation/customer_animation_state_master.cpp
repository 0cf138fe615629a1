/*
 * Finds the customer's walker once at start and answers three named conditions by comparing its
 * current state. The conditions read the walker when they are evaluated, so they follow its state
 * without any events.
 */
#include "animation/customer_animation_state_master.hpp"

#include "animation/animation_failure.hpp"
#include "platform/core/node.hpp"

namespace tw {

void CustomerAnimationStateMaster::OnStart() {
  // Searching from the topmost ancestor also finds a walker that sits above or beside this node.
  Node* root = &GetNode();
  while (root->Parent()) root = root->Parent();
  Customer = Handle<CustomerMovement>(root->GetComponentInChildren<CustomerMovement>());
}

bool CustomerAnimationStateMaster::InState(CustomerMovement::CustomerState state) const {
  const CustomerMovement* walker = Customer.Get();
  // An unresolved walker throws instead of counting as false, which also applies to a condition
  // evaluated before OnStart.
  if (!walker) throw MissingReference("no CustomerMovement for " + GetNode().Name());
  return walker->currentState == state;
}

void CustomerAnimationStateMaster::PopulateConditionDictionary() {
  using State = CustomerMovement::CustomerState;
  Conditions.emplace();
  Conditions->emplace_back("Feeding", [this] { return InState(State::Feeding); });
  Conditions->emplace_back("Entering", [this] { return InState(State::Entering); });
  Conditions->emplace_back("Leaving", [this] { return InState(State::Leaving); });
}

}  // namespace tw
