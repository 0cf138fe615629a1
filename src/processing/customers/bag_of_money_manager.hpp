#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "processing/customers/arc_flight.hpp"

namespace tw {

/// Flies a satisfied customer's money bag to the counter and runs the payment on its arrival.
class BagOfMoneyManager : public Component {
 public:
  void OnFrame() override;
  std::string_view TypeName() const override { return "BagOfMoneyManager"; }

  /// The destination comes first. `action` runs once, when the bag lands (or vanished on the way).
  void InstantiateBagOfMoney(const std::string& bagOfMoneyPrefab, Vec2 endPosition, Vec2 startPosition,
                             std::function<void()> action);
  bool isMovingBagOfMoney() const { return flight.IsMoving(); }
  Node* currentBagOfMoney() const { return flight.Object(); }

  float moveDuration = 1;
  ArcFlight flight;

 private:
  std::function<void()> action_;
};

}  // namespace tw
