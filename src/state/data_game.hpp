#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_read.hpp"
#include "platform/json/ordered_map.hpp"

namespace tw {

template <class T>
struct JsonFields;

/// The saved game record, stored as compact JSON under "DataGame". Its keys are the property names below, written
/// in this order: "Money", "BagUpgradeProgress", "HookUpgradeProgress", "RodUpgradeProgress",
/// "KnifeUpgradeProgress", "Dic_collect_fish", "Count_fish_scaled", "First_open", "List_star_collected".
class DataGame {
 public:
  static constexpr const char* kKey = "DataGame";

  float Money() const { return money_; }
  void SetMoney(float value) { money_ = value; }

  /// Upgrade levels: the index of the owned row of each ladder.
  int BagUpgradeProgress() const { return bag_upgrade_progress_; }
  void SetBagUpgradeProgress(int value) { bag_upgrade_progress_ = value; }
  int HookUpgradeProgress() const { return hook_upgrade_progress_; }
  void SetHookUpgradeProgress(int value) { hook_upgrade_progress_ = value; }
  int RodUpgradeProgress() const { return rod_upgrade_progress_; }
  void SetRodUpgradeProgress(int value) { rod_upgrade_progress_ = value; }
  int KnifeUpgradeProgress() const { return knife_upgrade_progress_; }
  void SetKnifeUpgradeProgress(int value) { knife_upgrade_progress_ = value; }

  /// The fish collection in the order of first catch: species name to seen (false = caught, not yet revealed).
  const OrderedMap<bool>& Dic_collect_fish() const { return dic_collect_fish_; }
  OrderedMap<bool>& Dic_collect_fish() { return dic_collect_fish_; }

  /// Fish that have arrived in the processing scene, over all runs.
  int Count_fish_scaled() const { return count_fish_scaled_; }
  void SetCount_fish_scaled(int value) { count_fish_scaled_ = value; }

  /// True only in a record that was never loaded before.
  bool First_open() const { return first_open_; }
  void SetFirst_open(bool value) { first_open_ = value; }

  /// One claimed flag per collection milestone; empty (JSON null) until the first start builds it.
  const std::optional<std::vector<bool>>& List_star_collected() const { return list_star_collected_; }
  std::optional<std::vector<bool>>& List_star_collected() { return list_star_collected_; }

 private:
  friend struct JsonFields<DataGame>;
  float money_ = 50;
  int bag_upgrade_progress_ = 0;
  int hook_upgrade_progress_ = 0;
  int rod_upgrade_progress_ = 0;
  int knife_upgrade_progress_ = 0;
  OrderedMap<bool> dic_collect_fish_;
  int count_fish_scaled_ = 0;
  bool first_open_ = true;
  std::optional<std::vector<bool>> list_star_collected_;
};

/// The compact JSON of the record.
std::string DataGameToJson(const DataGame& record);

/// Reads stored text onto `record` (which supplies absent keys). Keys match in exact case; a key whose value is
/// null keeps its value; a malformed text, a top level that is not an object, an object with none of the record's
/// keys or a value of the wrong type fails and leaves `record` unchanged. Empty text and null give None.
JsonResult ReadDataGame(std::string_view text, DataGame& record);

}  // namespace tw
