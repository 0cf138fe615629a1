#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/customer_counter.hpp"
#include "platform/core/handle.hpp"
#include "state/customer.hpp"

namespace tw {

class BagOfMoneyManager;
class Canvas;
class CustomerClaimDesk;
class CustomerMovement;
class MeatChunkManager;
class Node;
class PlayerInventory;
class Slider;
class Text;

/// The queue at the boat's counter: one customer at a time walks in, eats the dishes served from the belt until
/// its hunger target is met, sends a bag of money to the counter and walks away while the next one walks in.
/// A persistent singleton: the queue outlives every scene load but is never saved, so each run starts with the
/// first customer. Steps that need the hub (the walker, the popup, the tutorial) wait while another scene is up.
class CustomerManager : public CustomerCounter {
 public:
  static CustomerManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "CustomerManager"; }

  bool IsCurrentCustomerWaiting() const override;
  /// Starts one feeding with `item`; false (and nothing changes) while one runs or when there is no dish.
  bool FeedCurrentCustomer(const std::shared_ptr<FishItem>& item) override;
  void OnCustomerFeedingComplete();
  void InstantiateCurrentCustomer();
  void GetNextCustomer();
  void RemoveCustomer();
  void AddMoneyToPlayer(int money);
  void UpdateUI();
  const std::string& SelectMeatChunk(const FishItem& item) const;
  const std::string& SelectMoneyBag(const Customer& customer) const;
  bool InHubWorld() const;
  int GetCurrentCustomerIndex() const { return currCustomerIndex; }
  Node* InstantiatedCustomer() const { return instantiatedCustomer.Get(); }
  CustomerMovement* CurrentCustomerMovement() const;
  /// How many completion or payment steps wait for the hub.
  std::size_t HeldSteps() const { return held_.size(); }

  std::vector<std::shared_ptr<const Customer>> customers;
  std::shared_ptr<const Customer> currentCustomer;
  float currentCustomerHunger = 0;
  int currCustomerIndex = 0;
  Handle<Node> instantiatedCustomer;
  Handle<PlayerInventory> playerInventory;
  Handle<MeatChunkManager> meatChunkManager;
  Handle<BagOfMoneyManager> bagOfMoneyManager;
  /// Templates by size: small, medium, large.
  std::array<std::string, 3> meatChunkPrefabs;
  std::array<std::string, 3> moneyBagPrefabs;
  Handle<Node> meatStartPos;
  Handle<Node> feedingPos;
  Handle<Node> customerStartPos;
  Handle<Node> customerEndPos;
  Handle<Canvas> hungerCanvas;
  Handle<Slider> hungerSlider;
  Handle<Text> hungerText;
  bool isFeeding = false;
  float feedingTime = 2;
  int money_amount = 0;
  std::shared_ptr<CustomerClaimDesk> claimDesk;

  /// Dish values above these take the medium and the large chunk.
  static constexpr float kMediumChunkValue = 150;
  static constexpr float kLargeChunkValue = 450;
  /// Hunger targets from these on send the medium and the large bag.
  static constexpr int kMediumBagHunger = 300;
  static constexpr int kLargeBagHunger = 650;
  static constexpr float kSliderSeconds = 0.25f;

 private:
  static inline Handle<CustomerManager> instance;

  /// Runs `step` now when the hub can take it and nothing waits before it; otherwise keeps it, in order.
  void WhenHubReady(std::function<void()> step);
  bool HubReady() const;
  void CompleteFeeding();
  void ArriveBag();
  void ClearPlayerFeeding() const;
  bool ReadyQueueEmpty() const;
  void ClearCustomerRefs();

  std::deque<std::function<void()>> held_;
};

}  // namespace tw
