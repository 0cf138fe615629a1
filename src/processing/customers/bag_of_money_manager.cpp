#include "processing/customers/bag_of_money_manager.hpp"

namespace tw {

void BagOfMoneyManager::InstantiateBagOfMoney(const std::string& bagOfMoneyPrefab, Vec2 endPosition, Vec2 startPosition,
                                              std::function<void()> action) {
  action_ = std::move(action);
  flight.Begin(*this, bagOfMoneyPrefab, startPosition, endPosition, moveDuration);
}

void BagOfMoneyManager::OnFrame() {
  if (!flight.Step(*this)) return;
  // Taken out first: the payment may start the next flight.
  std::function<void()> arrived = std::move(action_);
  action_ = nullptr;
  if (arrived) arrived();
}

}  // namespace tw
