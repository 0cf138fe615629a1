#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/customer.hpp"
#include "state/data_reward_collection.hpp"
#include "state/fish_item.hpp"
#include "state/upgrade_rows.hpp"

namespace tw {

class DataGameManager;

/// The game's authored numbers, read from assets/data/ (format in docs/content.md):
///   ladders.json     "BaseBagUpgrades", "BaseHookUpgrades", "BaseRodUpgrades", "BaseKnifeUpgrades"
///   fish.json        "BaseFishItems"
///   customers.json   "customers"
///   collection.json  "BaseDataRewardCollections"
///   game_state.json  "is_test"
struct AuthoredData {
  std::vector<BagUpgrade> bags;
  std::vector<HookUpgrade> hooks;
  std::vector<RodUpgrade> rods;
  std::vector<KnifeUpgrade> knives;
  std::vector<std::shared_ptr<const FishItem>> fish;
  std::vector<std::shared_ptr<const Customer>> customers;
  std::vector<DataRewardCollection> milestones;
  bool is_test = false;
};

/// Either the data, or an error naming the file and the key at fault ("…/fish.json: BaseFishItems[3].star: …").
struct AuthoredDataResult {
  std::optional<AuthoredData> data;
  std::string error;
};

/// Reads and checks every file of `data_dir`. Besides the JSON rules (absent keys keep their defaults, unknown keys
/// are ignored), the game's authoring rules are checked here once, so no run-time code needs a fallback: every
/// list has at least one entry, names and templates are given, fish names are unique, stars lie in 1..5, counts,
/// durabilities and camera sizes are positive, costs and rewards are not negative, and milestones rise.
AuthoredDataResult LoadAuthoredData(const std::filesystem::path& data_dir);

/// Hands the ladders, the catalogue, the milestones and the test switch to the game state.
void ApplyAuthoredData(const AuthoredData& data, DataGameManager& manager);

}  // namespace tw
