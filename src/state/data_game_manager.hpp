#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "state/data_game.hpp"
#include "state/data_reward_collection.hpp"
#include "state/fish_item.hpp"
#include "state/item_type.hpp"
#include "state/upgrade_rows.hpp"

namespace tw {

/// Owner of the saved game record and of the authored tables the game reads through it (the four upgrade ladders,
/// the fish catalogue, the collection milestones). Money, upgrade levels, the collection and the counters change
/// only through it, and every change rewrites the whole record under "DataGame" before it returns.
///
/// Lives in the loading scene and survives scene loads; it loads the record before its first frame, and the
/// inventory, the equipped gear and the shop read the loaded record when they are created in the hub.
///
/// The analytics wrapper and the panel switcher hear of upgrades and catches through the events below, raised
/// at the very point of each operation where they act, so the order of saves, events and notices is fixed here.
///
/// When the store cannot read the record, the stored record is left as it is: this run plays from a fresh record
/// in memory and saves nothing, so a passing storage fault never costs the player their progress.
class DataGameManager : public Component {
 public:
  /// The highest money a record holds: 2^31 as a float, the float nearest to the largest 32-bit int.
  static constexpr float kMaxMoney = 2147483648.0f;
  /// The money every start sets while the test switch is on.
  static constexpr float kTestMoney = 1000000000.0f;

  /// The manager, or nullptr when none exists.
  static DataGameManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "DataGameManager"; }

  /// Loads the stored record (or starts a fresh one), fits it to the authored tables and saves it.
  void Init();
  /// Writes the whole record under "DataGame".
  void SaveData();

  const DataGame& GetDataGame() const { return dataGame; }

  float GetMoney() const { return dataGame.Money(); }
  /// money = clamp(money + amount, 0, kMaxMoney) in single precision; save. Only PlayerStats calls it.
  void AddMoney(float money);

  /// The level of a ladder as a float; 0 for a value outside Bag..Knife.
  float GetProgressItemUpgrade(ItemType itemType) const;
  /// Level + 1, save, then the upgrade analytics event with the new level.
  void UpgradeBag();
  void UpgradeHook();
  void UpgradeRod();
  void UpgradeKnife();

  /// The capacity of each of the two fish queues: the owned bag's.
  int GetMaxFishInInventory() const;

  int GetCountFishScaled() const { return dataGame.Count_fish_scaled(); }
  void AddCountFishScaled(int count);

  /// True only during the run that started without a stored record.
  bool IsFirstTimeOpenApp() const { return first_open; }

  /// The first catalogue entry named `name` exactly, else the first entry; nullptr only for an empty catalogue.
  std::shared_ptr<const FishItem> GetFishItem(std::string_view name) const;
  int GetStarFishCollection(std::string_view name) const;

  /// The first catch of a species: adds it as not yet seen, logs the collection events, asks for the new-fish
  /// notice and saves. A species already in the collection changes nothing.
  void AddFishInCollection(const std::string& fish_name);
  /// Whether any caught species is not yet revealed.
  bool CheckNotiCollectFish() const;
  /// Reveals every caught species and saves, also when nothing changed.
  void UnlockFishInCollection();
  /// The stars of every revealed species.
  int GetTotalStarFishCollection() const;
  /// Marks the chest of milestone `index` claimed and saves; an index outside the flags does nothing.
  void CollectedStar(int index);

  /// Raised by each upgrade after its save, with the ladder and the new level: the upgrade analytics event.
  Event<ItemType, int> UpgradeStatus;
  /// Raised by the first catch of a species, with its name and stars: the collection analytics events.
  Event<const std::string&, int> CollectionStatus;
  /// Raised by the first catch of a species after CollectionStatus: the new-fish notice.
  Event<const std::string&> CollectionNotice;

  const std::vector<BagUpgrade>& BaseBagUpgrades() const { return baseBagUpgrades; }
  const std::vector<HookUpgrade>& BaseHookUpgrades() const { return baseHookUpgrades; }
  const std::vector<RodUpgrade>& BaseRodUpgrades() const { return baseRodUpgrades; }
  const std::vector<KnifeUpgrade>& BaseKnifeUpgrades() const { return baseKnifeUpgrades; }
  const std::vector<std::shared_ptr<const FishItem>>& BaseFishItems() const { return baseFishItems; }
  const std::vector<DataRewardCollection>& BaseDataRewardCollections() const { return baseDataRewardCollections; }

  // Authored data, set by the loading scene before the manager's first frame.
  /// Test switch: every start sets the money to kTestMoney.
  bool is_test = false;
  std::vector<BagUpgrade> baseBagUpgrades;
  std::vector<HookUpgrade> baseHookUpgrades;
  std::vector<RodUpgrade> baseRodUpgrades;
  std::vector<KnifeUpgrade> baseKnifeUpgrades;
  std::vector<std::shared_ptr<const FishItem>> baseFishItems;
  std::vector<DataRewardCollection> baseDataRewardCollections;

 private:
  static inline Handle<DataGameManager> instance;

  void FitToTables();
  void RaiseLevel(int (DataGame::*level)() const, void (DataGame::*set_level)(int), ItemType type);

  DataGame dataGame;
  bool first_open = false;
  /// False when the stored record could not be read: it must not be written over during this run.
  bool saves = true;
};

}  // namespace tw
