/*
 * Holds the equipped gear and a cached money figure. A payment goes to DataGameManager first and
 * CopyMoney then reads the balance back, so the cache follows what was really stored. The hook and
 * rod setters store the new item before raising their event, so a listener that reads the current
 * gear sees the new one.
 */
#include "state/player_stats.hpp"

#include "platform/core/world.hpp"
#include "state/data_game_manager.hpp"
#include "state/stored_record.hpp"

namespace tw {

void PlayerStats::OnCreate() {
  if (instance.Get()) {
    GetWorld().Destroy(&GetNode());
    return;
  }
  instance = Handle<PlayerStats>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
  inGame = false;
  CopyMoney();
}

void PlayerStats::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void PlayerStats::CopyMoney() {
  // Without the game state the cached figure stays as it was.
  if (const DataGameManager* game = DataGameManager::Instance()) money_ = game->GetMoney();
}

void PlayerStats::AddFunds(float amount) {
  if (DataGameManager* game = DataGameManager::Instance()) game->AddMoney(amount);
  CopyMoney();
}

void PlayerStats::AddFunds(float amount, const std::function<void()>& settled) {
  // Lives until the function returns, so the writes of both the payment and the callback fall
  // inside the group.
  const auto writes = GroupStoreWrites(GetWorld().Services());
  AddFunds(amount);
  if (settled) settled();
}

void PlayerStats::RemoveFunds(float amount) {
  if (DataGameManager* game = DataGameManager::Instance()) game->AddMoney(-amount);
  CopyMoney();
}

void PlayerStats::EquipHookUpgrade(std::shared_ptr<const HookItem> hook) {
  currentHook = std::move(hook);
  // A null hook clears the slot without raising either event.
  if (!currentHook) return;
  if (currentHook->IsDiveHook()) {
    RodHidden.Raise();
  } else {
    RodShown.Raise();
  }
}

void PlayerStats::EquipRodUpgrade(std::shared_ptr<const RodItem> rodItem) {
  currentRod = std::move(rodItem);
  if (currentRod) RodChanged.Raise(*currentRod);
}

void PlayerStats::EquipKnifeUpgrade(std::shared_ptr<const Knife> knife) { currentKnife = std::move(knife); }

void PlayerStats::EquipBagUpgrade(std::shared_ptr<const BagItem> bag) { currentBag = std::move(bag); }

}  // namespace tw
