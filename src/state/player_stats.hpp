#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "state/item.hpp"

namespace tw {

/// The equipped hook, rod, knife and bag, a copy of the saved money and whether play has started in this run.
/// Apart from the game state's test switch every money change goes through AddFunds and RemoveFunds.
/// A persistent singleton, first created in the hub after the game state has loaded.
class PlayerStats : public Component {
 public:
  static PlayerStats* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "PlayerStats"; }

  /// Adds to the saved money (clamped and saved by the game state), then copies it back.
  void AddFunds(float amount);
  /// AddFunds, with what the payment settles (a collection chest's claimed flag) written in the same commit: a
  /// kill between the two never keeps the money without the flag, nor the flag without the money.
  void AddFunds(float amount, const std::function<void()>& settled);
  void RemoveFunds(float amount);

  /// Equips a hook and asks for the rod to be shown (RodShown), or hidden for the dive hook (RodHidden). Without
  /// a rod launcher listening (outside the hub) only the hook changes: the launcher applies the equipped gear
  /// when the hub loads.
  void EquipHookUpgrade(std::shared_ptr<const HookItem> hook);
  /// Equips a rod and asks for its picture on the boat (RodChanged).
  void EquipRodUpgrade(std::shared_ptr<const RodItem> rodItem);
  void EquipKnifeUpgrade(std::shared_ptr<const Knife> knife);
  void EquipBagUpgrade(std::shared_ptr<const BagItem> bag);

  /// The rod on the boat follows the equipped gear through these; the hub's rod launcher listens.
  Event<> RodShown;
  Event<> RodHidden;
  Event<const RodItem&> RodChanged;

  float Money() const { return money_; }
  void SetMoney(float value) { money_ = value; }

  std::shared_ptr<const HookItem> currentHook;
  std::shared_ptr<const RodItem> currentRod;
  std::shared_ptr<const Knife> currentKnife;
  /// Read by nothing: the capacity comes from the saved bag level.
  std::shared_ptr<const BagItem> currentBag;
  /// Set when Play is pressed; while true a later load of the hub skips the title.
  bool inGame = false;

 private:
  static inline Handle<PlayerStats> instance;

  void CopyMoney();

  float money_ = 0;
};

}  // namespace tw
