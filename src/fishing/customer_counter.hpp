#pragma once

#include <memory>

#include "platform/core/component.hpp"

namespace tw {

class FishItem;

/// What the boat walker needs of the customer queue at the counter: whether the current customer stands waiting
/// for a dish, and serving one. The persistent customer manager derives from it; the walker looks it up each time
/// it feeds, so a hub reloaded after the processing scene reaches the surviving manager.
class CustomerCounter : public Component {
 public:
  /// A current customer exists and its walker is idle at the counter.
  virtual bool IsCurrentCustomerWaiting() const = 0;
  /// Serves `item` to the current customer; whether a feeding started (a refused dish stays in the bag).
  virtual bool FeedCurrentCustomer(const std::shared_ptr<FishItem>& item) = 0;
};

}  // namespace tw
