#include "state/authored_data.hpp"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/json/json_record.hpp"
#include "state/data_game_manager.hpp"

namespace tw {

// The authored JSON form of the definitions: the keys are the definitions' field names.

template <>
struct JsonFields<HookItem> {
  static void Describe(JsonRecord<HookItem>& r) {
    r.Field<std::string>("DisplayName", &HookItem::DisplayName)
        .Field<std::string>("DisplayImage", &HookItem::DisplayImage)
        .Field("damage", &HookItem::damage)
        .Field("maxFishesHooked", &HookItem::maxFishesHooked)
        .Field("gameObjectProjectile", &HookItem::gameObjectProjectile);
  }
};

template <>
struct JsonFields<RodItem> {
  static void Describe(JsonRecord<RodItem>& r) {
    r.Field<std::string>("DisplayName", &RodItem::DisplayName)
        .Field<std::string>("DisplayImage", &RodItem::DisplayImage)
        .Field("maxDepthTime", &RodItem::maxDepthTime)
        .Field("retractionSpeed", &RodItem::retractionSpeed)
        .Field("speed", &RodItem::speed);
  }
};

template <>
struct JsonFields<BagItem> {
  static void Describe(JsonRecord<BagItem>& r) {
    r.Field<std::string>("DisplayName", &BagItem::DisplayName)
        .Field<std::string>("DisplayImage", &BagItem::DisplayImage)
        .Field("maxFishesInInventory", &BagItem::maxFishesInInventory);
  }
};

template <>
struct JsonFields<Knife> {
  static void Describe(JsonRecord<Knife>& r) {
    r.Field<std::string>("DisplayName", &Knife::DisplayName)
        .Field<std::string>("DisplayImage", &Knife::DisplayImage)
        .Field("knife_prefab", &Knife::knife_prefab)
        .Field("maxSpeed", &Knife::maxSpeed)
        .Field("damage", &Knife::damage);
  }
};

// "scaled" and "value" are run-time state of clones, never authored.
template <>
struct JsonFields<FishItem> {
  static void Describe(JsonRecord<FishItem>& r) {
    r.Field("displayName", &FishItem::displayName)
        .Field("star", &FishItem::star)
        .Field("sprite", &FishItem::sprite)
        .Field("camSize", &FishItem::camSize)
        .Field("scaleValue", &FishItem::scaleValue)
        .Field("scaleDurability", &FishItem::scaleDurability)
        .Field("scalingPrefab", &FishItem::scalingPrefab)
        .Field("burnPrefab", &FishItem::burnPrefab);
  }
};

template <>
struct JsonFields<Customer> {
  static void Describe(JsonRecord<Customer>& r) {
    r.Field("customer_name", &Customer::customer_name)
        .Field("customer_prefab", &Customer::customer_prefab)
        .Field("hunger", &Customer::hunger)
        .Field("moneyToGive", &Customer::moneyToGive);
  }
};

template <>
struct JsonFields<DataRewardCollection> {
  static void Describe(JsonRecord<DataRewardCollection>& r) {
    r.Field("count_star", &DataRewardCollection::count_star_).Field("reward_money", &DataRewardCollection::reward_money_);
  }
};

namespace {

// The files as they are written: a row holds its item by value until the item is shared.
struct AuthoredBagRow {
  BagItem bag;
  float cost = 0;
};
struct AuthoredHookRow {
  HookItem hook;
  float cost = 0;
};
struct AuthoredRodRow {
  RodItem rod;
  float cost = 0;
};
struct AuthoredKnifeRow {
  Knife knife;
  float cost = 0;
};
struct LaddersFile {
  std::vector<AuthoredBagRow> BaseBagUpgrades;
  std::vector<AuthoredHookRow> BaseHookUpgrades;
  std::vector<AuthoredRodRow> BaseRodUpgrades;
  std::vector<AuthoredKnifeRow> BaseKnifeUpgrades;
};
struct FishFile {
  std::vector<FishItem> BaseFishItems;
};
struct CustomersFile {
  std::vector<Customer> customers;
};
struct CollectionFile {
  std::vector<DataRewardCollection> BaseDataRewardCollections;
};
struct GameStateFile {
  bool is_test = false;
};

}  // namespace

template <>
struct JsonFields<AuthoredBagRow> {
  static void Describe(JsonRecord<AuthoredBagRow>& r) {
    r.Field("bag", &AuthoredBagRow::bag).Field("cost", &AuthoredBagRow::cost);
  }
};
template <>
struct JsonFields<AuthoredHookRow> {
  static void Describe(JsonRecord<AuthoredHookRow>& r) {
    r.Field("hook", &AuthoredHookRow::hook).Field("cost", &AuthoredHookRow::cost);
  }
};
template <>
struct JsonFields<AuthoredRodRow> {
  static void Describe(JsonRecord<AuthoredRodRow>& r) {
    r.Field("rod", &AuthoredRodRow::rod).Field("cost", &AuthoredRodRow::cost);
  }
};
template <>
struct JsonFields<AuthoredKnifeRow> {
  static void Describe(JsonRecord<AuthoredKnifeRow>& r) {
    r.Field("knife", &AuthoredKnifeRow::knife).Field("cost", &AuthoredKnifeRow::cost);
  }
};
template <>
struct JsonFields<LaddersFile> {
  static void Describe(JsonRecord<LaddersFile>& r) {
    r.Field("BaseBagUpgrades", &LaddersFile::BaseBagUpgrades)
        .Field("BaseHookUpgrades", &LaddersFile::BaseHookUpgrades)
        .Field("BaseRodUpgrades", &LaddersFile::BaseRodUpgrades)
        .Field("BaseKnifeUpgrades", &LaddersFile::BaseKnifeUpgrades);
  }
};
template <>
struct JsonFields<FishFile> {
  static void Describe(JsonRecord<FishFile>& r) { r.Field("BaseFishItems", &FishFile::BaseFishItems); }
};
template <>
struct JsonFields<CustomersFile> {
  static void Describe(JsonRecord<CustomersFile>& r) { r.Field("customers", &CustomersFile::customers); }
};
template <>
struct JsonFields<CollectionFile> {
  static void Describe(JsonRecord<CollectionFile>& r) {
    r.Field("BaseDataRewardCollections", &CollectionFile::BaseDataRewardCollections);
  }
};
template <>
struct JsonFields<GameStateFile> {
  static void Describe(JsonRecord<GameStateFile>& r) { r.Field("is_test", &GameStateFile::is_test); }
};

namespace {

/// Collects the first authoring fault of one file, with the key path where it sits.
class Checker {
 public:
  explicit Checker(std::string file) : file_(std::move(file)) {}

  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

  void Fail(const std::string& key, std::string_view what) {
    if (error_.empty()) error_ = file_ + ": " + key + ": " + std::string(what);
  }
  void NotEmpty(const std::string& key, const std::string& text) {
    if (text.empty()) Fail(key, "must not be empty");
  }
  void AtLeast(const std::string& key, double value, double minimum) {
    if (!(value >= minimum)) Fail(key, "must be at least " + std::to_string(static_cast<long long>(minimum)));
  }
  void Positive(const std::string& key, float value) {
    if (!(value > 0) || !std::isfinite(value)) Fail(key, "must be above 0");
  }
  // Pictures are assets paths: relative, inside the art folder, and SVG, so data can never point elsewhere.
  void ArtPath(const std::string& key, const std::string& path) {
    const std::string_view p(path);
    if (!p.starts_with("art/") || !p.ends_with(".svg") || p.find("..") != std::string_view::npos ||
        p.find('\\') != std::string_view::npos)
      Fail(key, "must be a path \"art/<area>/<name>.svg\"");
  }
  void ListNotEmpty(const std::string& key, size_t count) {
    if (count == 0) Fail(key, "must hold at least one entry");
  }

 private:
  std::string file_;
  std::string error_;
};

std::string At(const char* list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

void CheckItem(Checker& check, const std::string& key, const Item& item) {
  check.NotEmpty(key + ".DisplayName", item.DisplayName);
  check.ArtPath(key + ".DisplayImage", item.DisplayImage);
}

template <class R, class F>
void CheckLadder(Checker& check, const char* list, const std::vector<R>& rows, F check_item) {
  check.ListNotEmpty(list, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    check_item(At(list, i), rows[i]);
    check.AtLeast(At(list, i) + ".cost", rows[i].cost, 0);
  }
}

/// Reads a whole file into a record; false with the error set when it cannot.
template <class T>
bool ReadFile(const std::filesystem::path& path, T& record, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  const JsonResult result = FromJson(text.str(), record);
  if (result.IsNone()) error = path.string() + ": holds no data";
  if (result.Failed()) error = path.string() + ": " + result.error;
  return result.Ok();
}

bool LoadLadders(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  LaddersFile file;
  if (!ReadFile(path, file, error)) return false;
  Checker check(path.string());
  CheckLadder(check, "BaseBagUpgrades", file.BaseBagUpgrades, [&](const std::string& key, const AuthoredBagRow& row) {
    CheckItem(check, key + ".bag", row.bag);
    check.AtLeast(key + ".bag.maxFishesInInventory", row.bag.maxFishesInInventory, 1);
  });
  CheckLadder(check, "BaseHookUpgrades", file.BaseHookUpgrades, [&](const std::string& key, const AuthoredHookRow& row) {
    CheckItem(check, key + ".hook", row.hook);
    check.AtLeast(key + ".hook.damage", row.hook.damage, 1);
    check.NotEmpty(key + ".hook.gameObjectProjectile", row.hook.gameObjectProjectile);
  });
  CheckLadder(check, "BaseRodUpgrades", file.BaseRodUpgrades, [&](const std::string& key, const AuthoredRodRow& row) {
    CheckItem(check, key + ".rod", row.rod);
    check.AtLeast(key + ".rod.maxDepthTime", row.rod.maxDepthTime, 1);
    check.AtLeast(key + ".rod.retractionSpeed", row.rod.retractionSpeed, 1);
    check.AtLeast(key + ".rod.speed", row.rod.speed, 1);
  });
  CheckLadder(check, "BaseKnifeUpgrades", file.BaseKnifeUpgrades,
              [&](const std::string& key, const AuthoredKnifeRow& row) {
                CheckItem(check, key + ".knife", row.knife);
                check.NotEmpty(key + ".knife.knife_prefab", row.knife.knife_prefab);
                check.AtLeast(key + ".knife.maxSpeed", row.knife.maxSpeed, 1);
                check.AtLeast(key + ".knife.damage", row.knife.damage, 1);
              });
  if (!check.Ok()) {
    error = check.Error();
    return false;
  }
  for (const auto& row : file.BaseBagUpgrades) data.bags.push_back({std::make_shared<const BagItem>(row.bag), row.cost});
  for (const auto& row : file.BaseHookUpgrades)
    data.hooks.push_back({std::make_shared<const HookItem>(row.hook), row.cost});
  for (const auto& row : file.BaseRodUpgrades) data.rods.push_back({std::make_shared<const RodItem>(row.rod), row.cost});
  for (const auto& row : file.BaseKnifeUpgrades)
    data.knives.push_back({std::make_shared<const Knife>(row.knife), row.cost});
  return true;
}

bool LoadFish(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  FishFile file;
  if (!ReadFile(path, file, error)) return false;
  Checker check(path.string());
  check.ListNotEmpty("BaseFishItems", file.BaseFishItems.size());
  std::set<std::string> names;
  for (size_t i = 0; i < file.BaseFishItems.size(); ++i) {
    const FishItem& fish = file.BaseFishItems[i];
    const std::string key = At("BaseFishItems", i);
    check.NotEmpty(key + ".displayName", fish.displayName);
    if (!names.insert(fish.displayName).second) check.Fail(key + ".displayName", "names another species already");
    if (fish.star < 1 || fish.star > 5) check.Fail(key + ".star", "must lie in 1..5");
    check.ArtPath(key + ".sprite", fish.sprite);
    check.Positive(key + ".camSize", fish.camSize);
    check.AtLeast(key + ".scaleValue", fish.scaleValue, 0);
    check.AtLeast(key + ".scaleDurability", fish.scaleDurability, 1);
    check.NotEmpty(key + ".scalingPrefab", fish.scalingPrefab);
    check.NotEmpty(key + ".burnPrefab", fish.burnPrefab);
  }
  if (!check.Ok()) {
    error = check.Error();
    return false;
  }
  for (const FishItem& fish : file.BaseFishItems) data.fish.push_back(std::make_shared<const FishItem>(fish));
  return true;
}

bool LoadCustomers(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  CustomersFile file;
  if (!ReadFile(path, file, error)) return false;
  Checker check(path.string());
  check.ListNotEmpty("customers", file.customers.size());
  for (size_t i = 0; i < file.customers.size(); ++i) {
    const Customer& customer = file.customers[i];
    const std::string key = At("customers", i);
    check.NotEmpty(key + ".customer_name", customer.customer_name);
    check.NotEmpty(key + ".customer_prefab", customer.customer_prefab);
    check.AtLeast(key + ".hunger", customer.hunger, 1);
    check.AtLeast(key + ".moneyToGive", customer.moneyToGive, 0);
  }
  if (!check.Ok()) {
    error = check.Error();
    return false;
  }
  for (const Customer& customer : file.customers) data.customers.push_back(std::make_shared<const Customer>(customer));
  return true;
}

bool LoadCollection(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  CollectionFile file;
  if (!ReadFile(path, file, error)) return false;
  Checker check(path.string());
  const auto& milestones = file.BaseDataRewardCollections;
  check.ListNotEmpty("BaseDataRewardCollections", milestones.size());
  for (size_t i = 0; i < milestones.size(); ++i) {
    const std::string key = At("BaseDataRewardCollections", i);
    // The star bar is as long as the last milestone, and the chests sit along it in order.
    if (milestones[i].Count_star() < 1 || (i > 0 && milestones[i].Count_star() <= milestones[i - 1].Count_star()))
      check.Fail(key + ".count_star", "must be at least 1 and above the previous milestone's");
    check.AtLeast(key + ".reward_money", milestones[i].Reward_money(), 0);
  }
  if (!check.Ok()) {
    error = check.Error();
    return false;
  }
  data.milestones = milestones;
  return true;
}

bool LoadGameState(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  GameStateFile file;
  if (!ReadFile(path, file, error)) return false;
  data.is_test = file.is_test;
  return true;
}

}  // namespace

AuthoredDataResult LoadAuthoredData(const std::filesystem::path& data_dir) {
  AuthoredData data;
  std::string error;
  if (LoadLadders(data_dir / "ladders.json", data, error) && LoadFish(data_dir / "fish.json", data, error) &&
      LoadCustomers(data_dir / "customers.json", data, error) &&
      LoadCollection(data_dir / "collection.json", data, error) &&
      LoadGameState(data_dir / "game_state.json", data, error))
    return {std::move(data), {}};
  return {std::nullopt, error};
}

void ApplyAuthoredData(const AuthoredData& data, DataGameManager& manager) {
  manager.is_test = data.is_test;
  manager.baseBagUpgrades = data.bags;
  manager.baseHookUpgrades = data.hooks;
  manager.baseRodUpgrades = data.rods;
  manager.baseKnifeUpgrades = data.knives;
  manager.baseFishItems = data.fish;
  manager.baseDataRewardCollections = data.milestones;
}

}  // namespace tw
