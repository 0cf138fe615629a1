/*
 * Keeps two fish queues in step with a plain record that is written to the store. Creation reads
 * the record and clones catalogue fish from it; after that each change edits the live queue and
 * the record at the same position, then calls SaveData. Saving does nothing until a load has
 * succeeded, which protects stored fish from being overwritten by an empty bag.
 */
#include "state/player_inventory.hpp"

#include <algorithm>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "state/data_game_manager.hpp"
#include "state/stored_record.hpp"

namespace tw {

void PlayerInventory::OnCreate() {
  if (instance.Get()) {
    GetWorld().Destroy(&GetNode());
    return;
  }
  instance = Handle<PlayerInventory>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
  Rebuild();
}

void PlayerInventory::OnDestroy() {
  // A duplicate destroyed in OnCreate never became the instance, so it must not clear the
  // surviving one's handle.
  if (instance.Get() == this) instance.Reset();
}

void PlayerInventory::Rebuild() {
  const DataGameManager* game = DataGameManager::Instance();
  if (!game || game->BaseFishItems().empty()) {
    // Without the catalogue no fish can be rebuilt; the stored queues are left untouched for a run that has it.
    Log::Error("PlayerInventory: no game state with a fish catalogue; the bag starts empty and is not saved");
    return;
  }
  DataInventory stored;
  const StoredRecordState state =
      ReadStoredRecord(GetWorld().Services(), DataInventory::kKey,
                       [&](std::string_view text) { return ReadDataInventory(text, stored); });
  // Returning before loaded is set keeps SaveData silent for the whole run, so a record that could
  // not be read is not replaced.
  if (state == StoredRecordState::Unavailable) return;
  // In the remaining case data keeps its empty default, and the bag starts empty but can be saved.
  if (state == StoredRecordState::Read) data = std::move(stored);
  loaded = true;
  for (const DataFishUnScaled& entry : data.unscaledFish)
    unscaledFish.push_back(game->GetFishItem(entry.fish_name)->Clone());
  for (const DataFishScaled& entry : data.scaledFish) {
    // The flag and value are set on a clone, so the catalogue fish stays as it was. The value
    // comes from the record because the catalogue does not hold this dish's own value.
    auto dish = game->GetFishItem(entry.fish_name)->Clone();
    dish->scaled = true;
    dish->value = entry.value;
    scaledFish.push_back(std::move(dish));
  }
  SaveData();
}

int PlayerInventory::Capacity() const {
  const DataGameManager* game = DataGameManager::Instance();
  // Without the game state the capacity is 0, so even an empty queue counts as full (0 >= 0) and
  // adding is refused.
  return game ? game->GetMaxFishInInventory() : 0;
}

bool PlayerInventory::isUnscaledFishFull() const { return static_cast<int>(unscaledFish.size()) >= Capacity(); }

bool PlayerInventory::isScaledFishFull() const { return static_cast<int>(scaledFish.size()) >= Capacity(); }

bool PlayerInventory::scaledFishEmpty() const { return isUnscaledFishFull(); }

bool PlayerInventory::AddUnScaledFish(const std::shared_ptr<FishItem>& fishToAdd) {
  if (!fishToAdd || isUnscaledFishFull()) return false;
  if (fishToAdd->scaled) {
    Log::Error("Tried to add a scaled fish to unscaled inventory");
    return false;
  }
  unscaledFish.push_back(fishToAdd);
  data.unscaledFish.emplace_back(fishToAdd->displayName);
  SaveData();
  return true;
}

bool PlayerInventory::AddScaledFish(const std::shared_ptr<FishItem>& fishToAdd) {
  if (!fishToAdd || isScaledFishFull()) return false;
  if (!fishToAdd->scaled) {
    Log::Error("Tried to add a UnScaled fish to Scaled inventory");
    return false;
  }
  scaledFish.push_back(fishToAdd);
  data.scaledFish.emplace_back(fishToAdd->displayName, fishToAdd->value);
  SaveData();
  return true;
}

// The caller must make sure a fish is waiting, since erasing from an empty vector is undefined,
// and must save afterwards.
void PlayerInventory::TakeFirstUnscaled() {
  unscaledFish.erase(unscaledFish.begin());
  Log::Info("unscaledFish fish count after: " + std::to_string(unscaledFish.size()));
  // The rebuild keeps the two lists the same length, so entry 0 is this fish's.
  if (!data.unscaledFish.empty()) data.unscaledFish.erase(data.unscaledFish.begin());
}

std::shared_ptr<FishItem> PlayerInventory::getNextUnScaledFish() {
  if (unscaledFish.empty()) return nullptr;
  // This copy of the pointer keeps the fish alive once the queue drops its own.
  auto fish = unscaledFish.front();
  TakeFirstUnscaled();
  SaveData();
  return fish;
}

std::shared_ptr<FishItem> PlayerInventory::getNextScaledFish() {
  if (scaledFish.empty()) return nullptr;
  auto dish = scaledFish.front();
  scaledFish.erase(scaledFish.begin());
  if (!data.scaledFish.empty()) data.scaledFish.erase(data.scaledFish.begin());
  SaveData();
  return dish;
}

void PlayerInventory::RemoveFishItemScaled(const std::shared_ptr<FishItem>& item) {
  auto it = std::find(scaledFish.begin(), scaledFish.end(), item);
  if (item && it != scaledFish.end()) {
    // Taken before the erase, which invalidates the iterator. A dish found third has position 2,
    // and entry 2 of the record goes with it.
    const auto position = it - scaledFish.begin();
    scaledFish.erase(it);
    if (position < static_cast<std::ptrdiff_t>(data.scaledFish.size()))
      data.scaledFish.erase(data.scaledFish.begin() + position);
  }
  SaveData();
}

std::shared_ptr<FishItem> PlayerInventory::PeekNextUnScaledFish() const {
  return unscaledFish.empty() ? nullptr : unscaledFish.front();
}

// All refusals come before the first change, so a false result leaves both queues and the record
// untouched. A null dish skips those checks: the caught fish is removed and nothing is added.
bool PlayerInventory::CommitProcessedFish(const std::shared_ptr<FishItem>& dish) {
  if (dish) {
    if (isScaledFishFull()) return false;
    if (!dish->scaled) {
      Log::Error("Tried to add a UnScaled fish to Scaled inventory");
      return false;
    }
  }
  if (!unscaledFish.empty()) TakeFirstUnscaled();
  if (dish) {
    scaledFish.push_back(dish);
    data.scaledFish.emplace_back(dish->displayName, dish->value);
  }
  SaveData();
  return true;
}

float PlayerInventory::GetTopFishValue() const { return scaledFish.empty() ? 0.0f : scaledFish.front()->value; }

void PlayerInventory::SaveData() {
  if (loaded) WriteStoredRecord(GetWorld().Services(), DataInventory::kKey, DataInventoryToJson(data));
}

}  // namespace tw
