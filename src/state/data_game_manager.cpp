/*
 * At start the stored record is read into memory, bounded by the authored tables and written back;
 * from then on the mutators change that copy and end in SaveData, which does nothing while `saves`
 * is false. The tables must be filled before OnStart, because Init clamps the levels and sizes the
 * chest flags against them. Upgrades save before raising their event, while a first catch raises
 * its events before saving.
 */
#include "state/data_game_manager.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/core/world.hpp"
#include "state/stored_record.hpp"

namespace tw {
namespace {

// The size is cast to int before subtracting, so an empty ladder gives 0 instead of wrapping, and
// std::clamp always gets an upper bound no lower than 0. Four rows give 3.
template <class Row>
int LastRow(const std::vector<Row>& ladder) {
  return std::max(0, static_cast<int>(ladder.size()) - 1);
}

}  // namespace

void DataGameManager::OnCreate() {
  instance = Handle<DataGameManager>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
}

void DataGameManager::OnStart() { Init(); }

void DataGameManager::OnDestroy() {
  // Clears the handle only if it still points here, so destroying an older manager does not
  // unregister a newer one.
  if (instance.Get() == this) instance.Reset();
}

void DataGameManager::Init() {
  DataGame loaded;
  const StoredRecordState state = ReadStoredRecord(GetWorld().Services(), DataGame::kKey,
                                                   [&](std::string_view text) { return ReadDataGame(text, loaded); });
  // Any outcome but Read discards `loaded` and starts from defaults; only Unavailable also turns
  // saving off.
  dataGame = state == StoredRecordState::Read ? std::move(loaded) : DataGame{};
  saves = state != StoredRecordState::Unavailable;
  // A record is stored, only unreadable now: this is no first start.
  if (!saves) dataGame.SetFirst_open(false);

  // Copied before the flag is cleared: the stored record says false from now on, while
  // `first_open` keeps the answer for this run.
  first_open = dataGame.First_open();
  if (first_open) dataGame.SetFirst_open(false);
  if (is_test) dataGame.SetMoney(kTestMoney);
  FitToTables();
  SaveData();
}

// The chest flags follow the milestone table, and the saved levels must index existing ladder rows even after
// the authored tables have changed since the record was written.
void DataGameManager::FitToTables() {
  auto& flags = dataGame.List_star_collected();
  if (!flags) flags.emplace();
  // The list only grows, so claimed chests stay claimed: 3 flags for 5 milestones gain two false
  // ones, while 5 flags for 3 milestones stay 5.
  if (flags->size() < baseDataRewardCollections.size()) flags->resize(baseDataRewardCollections.size(), false);

  // A saved level of 7 on a ladder of 5 rows becomes 4, and a negative level becomes 0.
  dataGame.SetBagUpgradeProgress(std::clamp(dataGame.BagUpgradeProgress(), 0, LastRow(baseBagUpgrades)));
  dataGame.SetHookUpgradeProgress(std::clamp(dataGame.HookUpgradeProgress(), 0, LastRow(baseHookUpgrades)));
  dataGame.SetRodUpgradeProgress(std::clamp(dataGame.RodUpgradeProgress(), 0, LastRow(baseRodUpgrades)));
  dataGame.SetKnifeUpgradeProgress(std::clamp(dataGame.KnifeUpgradeProgress(), 0, LastRow(baseKnifeUpgrades)));
}

void DataGameManager::SaveData() {
  if (saves) WriteStoredRecord(GetWorld().Services(), DataGame::kKey, DataGameToJson(dataGame));
}

void DataGameManager::AddMoney(float money) {
  // A negative amount spends, and the balance stops at 0: 30 plus -50 leaves 0.
  const float sum = dataGame.Money() + money;
  // A NaN amount would poison every later sum and be saved as 0; keep the money as it was instead.
  if (!std::isnan(sum)) dataGame.SetMoney(std::clamp(sum, 0.0f, kMaxMoney));
  SaveData();
}

float DataGameManager::GetProgressItemUpgrade(ItemType itemType) const {
  switch (itemType) {
    case ItemType::Bag: return static_cast<float>(dataGame.BagUpgradeProgress());
    case ItemType::Hook: return static_cast<float>(dataGame.HookUpgradeProgress());
    case ItemType::Rod: return static_cast<float>(dataGame.RodUpgradeProgress());
    case ItemType::Knife: return static_cast<float>(dataGame.KnifeUpgradeProgress());
  }
  return 0;
}

// The member pointers let all four ladders share one order of steps. The ladder's length is not
// consulted here; FitToTables bounds the levels at start.
void DataGameManager::RaiseLevel(int (DataGame::*level)() const, void (DataGame::*set_level)(int), ItemType type) {
  (dataGame.*set_level)((dataGame.*level)() + 1);
  SaveData();
  UpgradeStatus.Raise(type, (dataGame.*level)());
}

void DataGameManager::UpgradeBag() {
  RaiseLevel(&DataGame::BagUpgradeProgress, &DataGame::SetBagUpgradeProgress, ItemType::Bag);
}

void DataGameManager::UpgradeHook() {
  RaiseLevel(&DataGame::HookUpgradeProgress, &DataGame::SetHookUpgradeProgress, ItemType::Hook);
}

void DataGameManager::UpgradeRod() {
  RaiseLevel(&DataGame::RodUpgradeProgress, &DataGame::SetRodUpgradeProgress, ItemType::Rod);
}

void DataGameManager::UpgradeKnife() {
  RaiseLevel(&DataGame::KnifeUpgradeProgress, &DataGame::SetKnifeUpgradeProgress, ItemType::Knife);
}

int DataGameManager::GetMaxFishInInventory() const {
  if (baseBagUpgrades.empty()) return 0;
  // Clamped again because upgrades may have raised the level since FitToTables ran: level 5 on 5
  // rows reads row 4.
  const int row = std::clamp(dataGame.BagUpgradeProgress(), 0, LastRow(baseBagUpgrades));
  return baseBagUpgrades[static_cast<size_t>(row)].bag->maxFishesInInventory;
}

void DataGameManager::AddCountFishScaled(int count) {
  // Summed wide and capped: a stored counter near the int limit must not wrap into a negative count.
  const std::int64_t sum = static_cast<std::int64_t>(dataGame.Count_fish_scaled()) + count;
  dataGame.SetCount_fish_scaled(static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
  SaveData();
}

std::shared_ptr<const FishItem> DataGameManager::GetFishItem(std::string_view name) const {
  for (const auto& fish : baseFishItems)
    if (fish->displayName == name) return fish;
  return baseFishItems.empty() ? nullptr : baseFishItems.front();
}

// An unknown name gets the stars of the first catalogue entry through GetFishItem's fallback; the
// 0 covers an empty catalogue.
int DataGameManager::GetStarFishCollection(std::string_view name) const {
  const auto fish = GetFishItem(name);
  return fish ? fish->star : 0;
}

void DataGameManager::AddFishInCollection(const std::string& fish_name) {
  if (dataGame.Dic_collect_fish().Contains(fish_name)) return;
  // The analytics side keeps the star total in the store beside the record: both land or neither.
  const auto writes = GroupStoreWrites(GetWorld().Services());
  // Added before the events, so a listener that queries the collection already finds the species,
  // still unrevealed.
  dataGame.Dic_collect_fish().Set(fish_name, false);
  CollectionStatus.Raise(fish_name, GetStarFishCollection(fish_name));
  CollectionNotice.Raise(fish_name);
  // Runs while `writes` is in scope, so the record joins the same group as anything listeners
  // stored during the raises.
  SaveData();
}

bool DataGameManager::CheckNotiCollectFish() const {
  const auto& collection = dataGame.Dic_collect_fish();
  return std::any_of(collection.begin(), collection.end(), [](const auto& entry) { return !entry.second; });
}

void DataGameManager::UnlockFishInCollection() {
  auto& collection = dataGame.Dic_collect_fish();
  for (size_t i = 0; i < collection.Size(); ++i) collection.ValueAt(i) = true;
  SaveData();
}

// Stars are looked up in the current catalogue, not saved: revealed species of 3 and 5 stars plus
// an unrevealed one of 4 give 8.
int DataGameManager::GetTotalStarFishCollection() const {
  int total = 0;
  for (const auto& [name, seen] : dataGame.Dic_collect_fish())
    if (seen) total += GetStarFishCollection(name);
  return total;
}

void DataGameManager::CollectedStar(int index) {
  auto& flags = dataGame.List_star_collected();
  // Bounded by the flags rather than the milestone table, since the flags may be the longer list.
  // Only the claim is recorded here; no money is added.
  if (!flags || index < 0 || static_cast<size_t>(index) >= flags->size()) return;
  (*flags)[static_cast<size_t>(index)] = true;
  SaveData();
}

}  // namespace tw
