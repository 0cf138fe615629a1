#pragma once

#include <string_view>

#include "animation/animation_state_master.hpp"
#include "platform/core/handle.hpp"
#include "processing/customers/customer_movement.hpp"

namespace tw {

/// Animates a customer from its walker's state: "Entering", "Feeding" and "Leaving" hold while the walker is in
/// that state; the authored stack plays its idle pose otherwise.
class CustomerAnimationStateMaster : public AnimationStateMaster {
 public:
  void OnStart() override;
  std::string_view TypeName() const override { return "CustomerAnimationStateMaster"; }

 protected:
  void PopulateConditionDictionary() override;

 private:
  bool InState(CustomerMovement::CustomerState state) const;

  Handle<CustomerMovement> Customer;
};

}  // namespace tw
