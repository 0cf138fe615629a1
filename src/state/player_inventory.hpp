#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "state/data_inventory.hpp"
#include "state/fish_item.hpp"

namespace tw {

/// The player's bag: the caught fish waiting to be processed (unscaledFish) and the dishes waiting to be served
/// (scaledFish), both oldest first, each holding at most the owned bag's capacity. The queues hold clones of
/// catalogue fish; their mirror (names and dish values) is saved under "DataInventory" after every change and
/// rebuilt from it when the inventory is created.
///
/// A persistent singleton, first created in the hub: the game state exists by then. A bag that could not be
/// loaded (no game state, or a store that failed to read it) is never saved, so the stored fish survive.
class PlayerInventory : public Component {
 public:
  static PlayerInventory* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "PlayerInventory"; }

  /// Appends a caught fish; false (and nothing saved) when the caught queue is full or the fish is a dish.
  bool AddUnScaledFish(const std::shared_ptr<FishItem>& fishToAdd);
  /// Appends a dish; false when the ready queue is full or the fish is not a dish.
  bool AddScaledFish(const std::shared_ptr<FishItem>& fishToAdd);
  /// Removes and returns the oldest caught fish, or nullptr when none waits.
  std::shared_ptr<FishItem> getNextUnScaledFish();
  /// Removes and returns the oldest dish, or nullptr.
  std::shared_ptr<FishItem> getNextScaledFish();
  /// Removes this very dish (the same clone, not the same species); saves also when it is not found.
  void RemoveFishItemScaled(const std::shared_ptr<FishItem>& item);

  /// The oldest caught fish without taking it: the processing scene works on it and takes it only at the end, so
  /// a fish that was not cooked (or an app killed meanwhile) stays in the bag.
  std::shared_ptr<FishItem> PeekNextUnScaledFish() const;
  /// The end of processing the oldest caught fish: removes it and, for a well-cooked fish, appends the dish,
  /// in one save. When the dish is refused (ready queue full, or not a dish) nothing changes and the result is
  /// false.
  bool CommitProcessedFish(const std::shared_ptr<FishItem>& dish);

  // "Full" means at least the capacity, so a queue rebuilt longer than a smaller bag still counts as full.
  bool isUnscaledFishFull() const;
  bool isScaledFishFull() const;
  /// The same test as isUnscaledFishFull.
  bool scaledFishEmpty() const;
  bool UnscaledHasFish() const { return !unscaledFish.empty(); }
  /// The value of the oldest dish; 0 when there is none.
  float GetTopFishValue() const;

  const std::vector<std::shared_ptr<FishItem>>& GetUnscaledFishList() const { return unscaledFish; }
  const std::vector<std::shared_ptr<FishItem>>& GetScaledFishList() const { return scaledFish; }

  void SaveData();

  std::vector<std::shared_ptr<FishItem>> unscaledFish;
  std::vector<std::shared_ptr<FishItem>> scaledFish;
  /// Bonus scale set interval, handed down once at creation from the remote values by the hub's builder (0
  /// without them).
  int count_fish_to_new_scale = 0;

 private:
  static inline Handle<PlayerInventory> instance;

  int Capacity() const;
  void Rebuild();
  void TakeFirstUnscaled();

  DataInventory data;
  bool loaded = false;
};

}  // namespace tw
