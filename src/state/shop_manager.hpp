#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "state/item.hpp"
#include "state/upgrade_rows.hpp"

namespace tw {

/// The upgrade shop: for each ladder the index of the owned row (always the saved level), and the purchase of the
/// next row for money or, after a rewarded ad, for free. A purchase equips the item, raises the saved level and
/// reports through a log line and one of two events. A persistent singleton, first created in the hub, where its
/// first frame equips the owned rows on the boat.
class ShopManager : public Component {
 public:
  static ShopManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "ShopManager"; }

  /// Buys the next row of a ladder: true pays its cost, false is free (after a rewarded ad). Refused, with
  /// PurchaseFailed, when the ladder is at its top or (paying) the money is short.
  void HookUpgrade(bool is_money_or_ads);
  void RodUpgrade(bool is_money_or_ads);
  void KnifeUpgrade(bool is_money_or_ads);
  void BagUpgrade(bool is_money_or_ads);

  /// The owned row; nullptr only without the game state.
  const tw::HookUpgrade* GetCurrentHookUpgrade() const;
  const tw::RodUpgrade* GetCurrentRodUpgrade() const;
  const tw::KnifeUpgrade* GetCurrentKnifeUpgrade() const;
  const tw::BagUpgrade* GetCurrentBagUpgrade() const;

  /// The row a purchase would buy; nullptr at the top of the ladder.
  const tw::HookUpgrade* GetNextHookUpgrade() const;
  const tw::RodUpgrade* GetNextRodUpgrade() const;
  const tw::KnifeUpgrade* GetNextKnifeUpgrade() const;
  const tw::BagUpgrade* GetNextBagUpgrade() const;

  /// Whether a next row exists.
  bool IsHookUpgradeAvailable() const { return GetNextHookUpgrade() != nullptr; }
  bool IsRodUpgradeAvailable() const { return GetNextRodUpgrade() != nullptr; }
  bool IsKnifeUpgradeAvailable() const { return GetNextKnifeUpgrade() != nullptr; }
  bool IsBagUpgradeAvailable() const { return GetNextBagUpgrade() != nullptr; }

  bool IsHookMaxUpgraded() const { return !IsHookUpgradeAvailable(); }
  bool IsRodMaxUpgraded() const { return !IsRodUpgradeAvailable(); }
  bool IsKnifeMaxUpgraded() const { return !IsKnifeUpgradeAvailable(); }
  bool IsBagMaxUpgraded() const { return !IsBagUpgradeAvailable(); }

  /// cost <= the player's money.
  bool IsFundsAvailable(float cost) const;

  /// index / row count, clamped to 0..1.
  float GetHookUpgradeProgress() const;
  float GetRodUpgradeProgress() const;
  float GetKnifeUpgradeProgress() const;

  /// Raised after every successful purchase with the bought item.
  Event<std::shared_ptr<const Item>> PurchaseSuccessful;
  /// Raised after every refused purchase: with the item when the money was short, with nullptr otherwise.
  Event<std::shared_ptr<const Item>> PurchaseFailed;

 private:
  static inline Handle<ShopManager> instance;

  void BuyHookUpgrade(const tw::HookUpgrade& upgrade, bool is_money_or_ads);
  void BuyRodUpgrade(const tw::RodUpgrade& upgrade, bool is_money_or_ads);
  void BuyKnifeUpgrade(const tw::KnifeUpgrade& upgrade, bool is_money_or_ads);
  void BuyBagUpgrade(const tw::BagUpgrade& upgrade, bool is_money_or_ads);

  /// Whether a purchase can go ahead at all: the game state and the equipped gear exist.
  bool CanTrade() const;
  /// A row purchase: when paying, the charge (a failure reported when the money is short), then
  /// `equip_and_raise`, with every store write between landing together; then the success report.
  void Buy(const std::shared_ptr<const Item>& item, float cost, bool is_money_or_ads,
           const std::function<void()>& equip_and_raise);
  void ReportSuccess(const std::shared_ptr<const Item>& item);
  void ReportFailure(const std::shared_ptr<const Item>& item);

  int currentHookUpgradeIndex = 0;
  int currentRodUpgradeIndex = 0;
  int currentKnifeUpgradeIndex = 0;
  int currentBagUpgradeIndex = 0;
};

}  // namespace tw
