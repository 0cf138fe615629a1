/*
 * Runs purchases along four upgrade ladders whose rows come from DataGameManager. The owned
 * indexes are read from the saved game once in OnCreate, and OnStart hands the matching rows to
 * PlayerStats. A purchase looks up the row after the owned one, checks that both singletons exist,
 * then goes through Buy, which charges, equips, raises the level and reports. The indexes here and
 * the saved levels are separate counters, so a purchase has to raise both.
 */
#include "state/shop_manager.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_stats.hpp"
#include "state/stored_record.hpp"

namespace tw {
namespace {

template <class Row>
const Row* RowAt(const std::vector<Row>& ladder, int index) {
  // Callers pass the owned index plus one without checking it, so the top of a ladder ends here:
  // with 4 rows, owning index 3 asks for 4 and gets nullptr.
  if (index < 0 || index >= static_cast<int>(ladder.size())) return nullptr;
  return &ladder[static_cast<size_t>(index)];
}

template <class Row>
float Progress(const std::vector<Row>& ladder, int index) {
  // Avoids dividing by zero when the ladder is empty or the game state is absent.
  if (ladder.empty()) return 0;
  // The divisor is the row count, not the last index: with 4 rows, index 1 gives 0.25 and the top
  // row, index 3, gives 0.75.
  return std::clamp(static_cast<float>(index) / static_cast<float>(ladder.size()), 0.0f, 1.0f);
}

// The ladders live on the game state; without it every ladder reads as empty.
const DataGameManager* Game() { return DataGameManager::Instance(); }

template <class Row>
const std::vector<Row>& Ladder(const std::vector<Row>& (DataGameManager::*list)() const) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<Row> kNone;
  const DataGameManager* game = Game();
  return game ? (game->*list)() : kNone;
}

std::string BalanceText() {
  const PlayerStats* stats = PlayerStats::Instance();
  return FormatFloatFixedNotation(stats ? stats->Money() : 0.0f);  // purchase lines never use an exponent
}

// The trailing space belongs to the item part, so the log reads "Purchase of X Successful!" with
// an item and "Purchase Successful!" without one.
std::string ItemText(const std::shared_ptr<const Item>& item) { return item ? "of " + item->ToString() + " " : ""; }

}  // namespace

void ShopManager::OnCreate() {
  if (instance.Get()) {
    GetWorld().Destroy(&GetNode());
    return;
  }
  instance = Handle<ShopManager>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
  // Without the game state the indexes stay 0 and the ladders read as empty, so the current and
  // next rows are nullptr.
  if (const DataGameManager* game = Game()) {
    const DataGame& saved = game->GetDataGame();
    currentHookUpgradeIndex = saved.HookUpgradeProgress();
    currentRodUpgradeIndex = saved.RodUpgradeProgress();
    currentKnifeUpgradeIndex = saved.KnifeUpgradeProgress();
    currentBagUpgradeIndex = saved.BagUpgradeProgress();
  }
}

// Equipping needs PlayerStats, so nothing is equipped if it does not exist by now. Hook and rod go
// through the equip methods because those raise the events the boat's rod follows; knife and bag
// have no event and are set directly.
void ShopManager::OnStart() {
  PlayerStats* stats = PlayerStats::Instance();
  if (!stats) return;
  if (const auto* hook = GetCurrentHookUpgrade()) stats->EquipHookUpgrade(hook->hook);
  if (const auto* rod = GetCurrentRodUpgrade()) stats->EquipRodUpgrade(rod->rod);
  if (const auto* knife = GetCurrentKnifeUpgrade()) stats->currentKnife = knife->knife;
  if (const auto* bag = GetCurrentBagUpgrade()) stats->currentBag = bag->bag;
}

void ShopManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

const tw::HookUpgrade* ShopManager::GetCurrentHookUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseHookUpgrades), currentHookUpgradeIndex);
}
const tw::RodUpgrade* ShopManager::GetCurrentRodUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseRodUpgrades), currentRodUpgradeIndex);
}
const tw::KnifeUpgrade* ShopManager::GetCurrentKnifeUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseKnifeUpgrades), currentKnifeUpgradeIndex);
}
const tw::BagUpgrade* ShopManager::GetCurrentBagUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseBagUpgrades), currentBagUpgradeIndex);
}

// The four lookups below return a pointer into the game state's ladder, valid only as long as that
// vector keeps its rows in place.
const tw::HookUpgrade* ShopManager::GetNextHookUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseHookUpgrades), currentHookUpgradeIndex + 1);
}
const tw::RodUpgrade* ShopManager::GetNextRodUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseRodUpgrades), currentRodUpgradeIndex + 1);
}
const tw::KnifeUpgrade* ShopManager::GetNextKnifeUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseKnifeUpgrades), currentKnifeUpgradeIndex + 1);
}
const tw::BagUpgrade* ShopManager::GetNextBagUpgrade() const {
  return RowAt(Ladder(&DataGameManager::BaseBagUpgrades), currentBagUpgradeIndex + 1);
}

bool ShopManager::IsFundsAvailable(float cost) const {
  const PlayerStats* stats = PlayerStats::Instance();
  // A cost equal to the balance is affordable; without PlayerStats nothing is.
  return stats && cost <= stats->Money();
}

float ShopManager::GetHookUpgradeProgress() const {
  return Progress(Ladder(&DataGameManager::BaseHookUpgrades), currentHookUpgradeIndex);
}
float ShopManager::GetRodUpgradeProgress() const {
  return Progress(Ladder(&DataGameManager::BaseRodUpgrades), currentRodUpgradeIndex);
}
float ShopManager::GetKnifeUpgradeProgress() const {
  return Progress(Ladder(&DataGameManager::BaseKnifeUpgrades), currentKnifeUpgradeIndex);
}

// Every test a purchase makes (a next row, the money) runs before the money is taken, so nothing after the charge
// can fail and leave the player charged without the item. The free purchase tests for a next row too: a reward
// that arrives for a ladder completed meanwhile must not buy past its top.
void ShopManager::HookUpgrade(bool is_money_or_ads) {
  const tw::HookUpgrade* next = GetNextHookUpgrade();
  // CanTrade has to pass before Buy, because the equip step uses both singletons without a null
  // check. The failure carries no item here, which lets listeners tell it from a shortage of
  // money.
  if (!next || !CanTrade()) return ReportFailure(nullptr);
  BuyHookUpgrade(*next, is_money_or_ads);
}

void ShopManager::RodUpgrade(bool is_money_or_ads) {
  const tw::RodUpgrade* next = GetNextRodUpgrade();
  if (!next || !CanTrade()) return ReportFailure(nullptr);
  BuyRodUpgrade(*next, is_money_or_ads);
}

void ShopManager::KnifeUpgrade(bool is_money_or_ads) {
  const tw::KnifeUpgrade* next = GetNextKnifeUpgrade();
  if (!next || !CanTrade()) return ReportFailure(nullptr);
  BuyKnifeUpgrade(*next, is_money_or_ads);
}

void ShopManager::BagUpgrade(bool is_money_or_ads) {
  const tw::BagUpgrade* next = GetNextBagUpgrade();
  if (!next || !CanTrade()) return ReportFailure(nullptr);
  BuyBagUpgrade(*next, is_money_or_ads);
}

// The four Buy methods differ only in the slot, index and saved level they raise. The lambda
// captures by reference, which holds because Buy calls it before returning and does not keep it.
void ShopManager::BuyHookUpgrade(const tw::HookUpgrade& upgrade, bool is_money_or_ads) {
  Buy(upgrade.hook, upgrade.cost, is_money_or_ads, [&] {
    PlayerStats::Instance()->EquipHookUpgrade(upgrade.hook);
    // Goes together with the saved level raised on the next line: the index drives the lookups in
    // this run, the saved level restores it in the next.
    ++currentHookUpgradeIndex;
    DataGameManager::Instance()->UpgradeHook();
  });
}

void ShopManager::BuyRodUpgrade(const tw::RodUpgrade& upgrade, bool is_money_or_ads) {
  Buy(upgrade.rod, upgrade.cost, is_money_or_ads, [&] {
    PlayerStats::Instance()->EquipRodUpgrade(upgrade.rod);
    ++currentRodUpgradeIndex;
    DataGameManager::Instance()->UpgradeRod();
  });
}

void ShopManager::BuyKnifeUpgrade(const tw::KnifeUpgrade& upgrade, bool is_money_or_ads) {
  Buy(upgrade.knife, upgrade.cost, is_money_or_ads, [&] {
    PlayerStats::Instance()->currentKnife = upgrade.knife;
    ++currentKnifeUpgradeIndex;
    DataGameManager::Instance()->UpgradeKnife();
  });
}

void ShopManager::BuyBagUpgrade(const tw::BagUpgrade& upgrade, bool is_money_or_ads) {
  Buy(upgrade.bag, upgrade.cost, is_money_or_ads, [&] {
    PlayerStats::Instance()->currentBag = upgrade.bag;
    ++currentBagUpgradeIndex;
    DataGameManager::Instance()->UpgradeBag();
  });
}

bool ShopManager::CanTrade() const { return DataGameManager::Instance() && PlayerStats::Instance(); }

void ShopManager::Buy(const std::shared_ptr<const Item>& item, float cost, bool is_money_or_ads,
                      const std::function<void()>& equip_and_raise) {
  // Only a paid purchase checks the balance. With 100 in hand a cost of 100 goes through and 101
  // is refused, before anything has changed.
  if (is_money_or_ads && !IsFundsAvailable(cost)) return ReportFailure(item);
  {
    // The charge and the raised level are two saves of the record: a kill between them must not keep the money
    // and lose the level.
    const auto writes = GroupStoreWrites(GetWorld().Services());
    // A free purchase skips the charge but takes the same path from here on, so it equips and
    // raises the level like a paid one.
    if (is_money_or_ads) PlayerStats::Instance()->RemoveFunds(cost);
    equip_and_raise();
  }
  // Reported after the write group's scope has closed, so listeners run outside it and see the new
  // item, level and balance.
  ReportSuccess(item);
}

void ShopManager::ReportSuccess(const std::shared_ptr<const Item>& item) {
  // Logged before the event, so this line comes ahead of whatever the listeners log, and the
  // balance shown is the one after the charge.
  Log::Info("Purchase " + ItemText(item) + "Successful! | Player Balance: $" + BalanceText());
  PurchaseSuccessful.Raise(item);
}

// Reached before any charge, so the balance in the line is the unchanged one.
void ShopManager::ReportFailure(const std::shared_ptr<const Item>& item) {
  Log::Info("Purchase " + ItemText(item) + "Failed! | Player Balance: $" + BalanceText());
  PurchaseFailed.Raise(item);
}

}  // namespace tw
