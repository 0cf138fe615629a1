/*
 * Reads the game's definitions from five JSON files, checks them and hands them to the game
 * manager. Each file has a plain struct that mirrors its layout and a JsonFields description that
 * maps keys to members; a loader reads into that struct, runs its rules, then converts the result
 * into AuthoredData. LoadAuthoredData runs the loaders one after another and gives back either the
 * complete set or the first error. ApplyAuthoredData is a separate step, so a failed load has not
 * touched a manager.
 */
#include "state/authored_data.hpp"

#include <set>
#include <string>
#include <string_view>

#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"
#include "state/data_game_manager.hpp"

namespace tw {

// The authored JSON form of the definitions: the keys are the definitions' field names.

namespace {

// The keys every piece of gear has, from its base class.
template <class T>
JsonRecord<T>& ItemFields(JsonRecord<T>& r) {
  // `&T::DisplayName` has the member pointer type of the base class, not of T, so the field type
  // is named outright instead of being left to deduction. The word `template` is required because
  // the type of `r` depends on T; without it the `<` would be parsed as a comparison.
  return r.template Field<std::string>("DisplayName", &T::DisplayName)
      .template Field<std::string>("DisplayImage", &T::DisplayImage);
}

}  // namespace

template <>
struct JsonFields<HookItem> {
  static void Describe(JsonRecord<HookItem>& r) {
    // ItemFields returns the record it was given, so the hook's own keys chain on after the two
    // shared ones.
    ItemFields(r)
        .Field("damage", &HookItem::damage)
        .Field("maxFishesHooked", &HookItem::maxFishesHooked)
        .Field("gameObjectProjectile", &HookItem::gameObjectProjectile);
  }
};

template <>
struct JsonFields<RodItem> {
  static void Describe(JsonRecord<RodItem>& r) {
    ItemFields(r)
        .Field("maxDepthTime", &RodItem::maxDepthTime)
        .Field("retractionSpeed", &RodItem::retractionSpeed)
        .Field("speed", &RodItem::speed);
  }
};

template <>
struct JsonFields<BagItem> {
  static void Describe(JsonRecord<BagItem>& r) {
    ItemFields(r).Field("maxFishesInInventory", &BagItem::maxFishesInInventory);
  }
};

template <>
struct JsonFields<Knife> {
  static void Describe(JsonRecord<Knife>& r) {
    ItemFields(r)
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
    // Here the keys differ from the members, which end in an underscore. The rules further down
    // read the same values through Count_star() and Reward_money().
    r.Field("count_star", &DataRewardCollection::count_star_)
        .Field("reward_money", &DataRewardCollection::reward_money_);
  }
};

namespace {

// The files as they are written. A ladder row holds its item by value until the item is shared; the row's key
// names the kind of item.
template <class I>
struct AuthoredRow {
  I item;
  float cost = 0;
};
// The fallback is null, so a new kind of ladder item needs its own specialisation below: the key
// is used both to describe the row and to build the names in error messages.
template <class I>
constexpr const char* kRowItemKey = nullptr;
template <>
constexpr const char* kRowItemKey<BagItem> = "bag";
template <>
constexpr const char* kRowItemKey<HookItem> = "hook";
template <>
constexpr const char* kRowItemKey<RodItem> = "rod";
template <>
constexpr const char* kRowItemKey<Knife> = "knife";

// All four ladders share one file, so a single bad row in one of them rejects the other three as
// well.
struct LaddersFile {
  std::vector<AuthoredRow<BagItem>> BaseBagUpgrades;
  std::vector<AuthoredRow<HookItem>> BaseHookUpgrades;
  std::vector<AuthoredRow<RodItem>> BaseRodUpgrades;
  std::vector<AuthoredRow<Knife>> BaseKnifeUpgrades;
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

// One partial specialisation serves the four ladders. A bag row reads as {"bag": {…}, "cost":
// 100}, a rod row the same with "rod".
template <class I>
struct JsonFields<AuthoredRow<I>> {
  static void Describe(JsonRecord<AuthoredRow<I>>& r) {
    r.Field(kRowItemKey<I>, &AuthoredRow<I>::item).Field("cost", &AuthoredRow<I>::cost);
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

// Builds the place named in an error: At("customers", 2) gives "customers[2]", counted from 0.
std::string At(std::string_view list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

// Pictures are assets paths: relative, inside the art folder, and SVG, so data can never point elsewhere.
void CheckArtPath(DataChecker& check, const std::string& key, std::string_view path) {
  // The tests are literal and case-sensitive: "art/fish/cod.SVG" fails on its ending, and two dots
  // in a row are refused anywhere, even inside a name such as "art/fish/a..b.svg".
  if (!path.starts_with("art/") || !path.ends_with(".svg") || path.find("..") != std::string_view::npos ||
      path.find('\\') != std::string_view::npos)
    check.Fail(key, "must be a path \"art/<area>/<name>.svg\"");
}

// Takes the base class by reference, so the one function covers the name and picture of bags,
// hooks, rods and knives.
void CheckItem(DataChecker& check, const std::string& key, const Item& item) {
  check.NotEmpty(key + ".DisplayName", item.DisplayName);
  CheckArtPath(check, key + ".DisplayImage", item.DisplayImage);
}

// Checks every row of one ladder; `check_item` judges the item's own rules under "<list>[i].<item key>".
template <class I, class F>
void CheckLadder(DataChecker& check, std::string_view list, const std::vector<AuthoredRow<I>>& rows, F check_item) {
  // An empty ladder has to be reported here, because the loop below would pass over it without a
  // single check.
  check.ListNotEmpty(list, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // The item's rules are reported under "BaseRodUpgrades[2].rod", while the cost belongs to the
    // row and is reported as "BaseRodUpgrades[2].cost".
    const std::string key = At(list, i) + "." + kRowItemKey<I>;
    CheckItem(check, key, rows[i].item);
    check_item(key, rows[i].item);
    check.AtLeast(At(list, i) + ".cost", rows[i].cost, 0);
  }
}

template <class Upgrade, class I>
std::vector<Upgrade> Shared(const std::vector<AuthoredRow<I>>& rows) {
  std::vector<Upgrade> shared;
  for (const auto& row : rows) shared.push_back({std::make_shared<const I>(row.item), row.cost});
  return shared;
}

// The form for lists without a cost, chosen when the call names no type: the overload above cannot
// deduce its Upgrade then. Every definition becomes a separate const object, in file order.
template <class T>
std::vector<std::shared_ptr<const T>> Shared(const std::vector<T>& definitions) {
  std::vector<std::shared_ptr<const T>> shared;
  for (const T& definition : definitions) shared.push_back(std::make_shared<const T>(definition));
  return shared;
}

// Each loader reads one file, checks its rules and, only when the whole file is good, fills its part of `data`.
// The error names the file and the key: from the reader for text and types, from the checker for the rules.

// A returning hook lands when it comes within 0.3 of the boat, tested once a frame: at 30 fps it must not travel
// more than twice that per frame, or it can swing past the boat for ever.
constexpr int kMaxRetractionSpeed = 18;

bool LoadLadders(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  LaddersFile file;
  // The reader returns an error text, and empty means success. Assigning it to the caller's
  // `error` both reports a failure and clears the text on success.
  if (error = ReadJsonDataFile(path, file); !error.empty()) return false;
  DataChecker check(path.string());
  // The lambdas hold `check` by reference, which is fine because CheckLadder calls them before it
  // returns. `key` arrives complete up to the item, as in "BaseBagUpgrades[0].bag".
  CheckLadder(check, "BaseBagUpgrades", file.BaseBagUpgrades, [&](const std::string& key, const BagItem& bag) {
    check.AtLeast(key + ".maxFishesInInventory", bag.maxFishesInInventory, 1);
  });
  CheckLadder(check, "BaseHookUpgrades", file.BaseHookUpgrades, [&](const std::string& key, const HookItem& hook) {
    check.AtLeast(key + ".damage", hook.damage, 1);
    check.NotEmpty(key + ".gameObjectProjectile", hook.gameObjectProjectile);
  });
  CheckLadder(check, "BaseRodUpgrades", file.BaseRodUpgrades, [&](const std::string& key, const RodItem& rod) {
    check.AtLeast(key + ".maxDepthTime", rod.maxDepthTime, 1);
    check.AtLeast(key + ".retractionSpeed", rod.retractionSpeed, 1);
    // At 18 a hook covers 18 / 30 = 0.6 in a frame, exactly the span from 0.3 before the boat to
    // 0.3 behind it, so 18 itself is still accepted.
    if (rod.retractionSpeed > kMaxRetractionSpeed)
      check.Fail(key + ".retractionSpeed", "must be at most " + std::to_string(kMaxRetractionSpeed) +
                                               " (faster, a returning hook can jump past the boat in one frame)");
    check.AtLeast(key + ".speed", rod.speed, 1);
  });
  CheckLadder(check, "BaseKnifeUpgrades", file.BaseKnifeUpgrades, [&](const std::string& key, const Knife& knife) {
    check.NotEmpty(key + ".knife_prefab", knife.knife_prefab);
    check.AtLeast(key + ".maxSpeed", knife.maxSpeed, 1);
    check.AtLeast(key + ".damage", knife.damage, 1);
  });
  // A broken rule does not stop the checks above; the verdict is taken once, here. It must come
  // before the first write to `data`, so that a rejected file leaves no ladder behind.
  if (error = check.Error(); !error.empty()) return false;
  data.bags = Shared<BagUpgrade>(file.BaseBagUpgrades);
  data.hooks = Shared<HookUpgrade>(file.BaseHookUpgrades);
  data.rods = Shared<RodUpgrade>(file.BaseRodUpgrades);
  data.knives = Shared<KnifeUpgrade>(file.BaseKnifeUpgrades);
  return true;
}

bool LoadFish(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  FishFile file;
  if (error = ReadJsonDataFile(path, file); !error.empty()) return false;
  DataChecker check(path.string());
  check.ListNotEmpty("BaseFishItems", file.BaseFishItems.size());
  // Names seen so far, to find duplicates across the whole list rather than between neighbours
  // only.
  std::set<std::string> names;
  for (size_t i = 0; i < file.BaseFishItems.size(); ++i) {
    const FishItem& fish = file.BaseFishItems[i];
    const std::string key = At("BaseFishItems", i);
    check.NotEmpty(key + ".displayName", fish.displayName);
    // insert() reports false when the name is already in the set, so the later entry gets the
    // blame: with "Cod", "Tuna", "Cod" the error names BaseFishItems[2].
    if (!names.insert(fish.displayName).second) check.Fail(key + ".displayName", "names another species already");
    // Both ends are allowed: 1 and 5 pass, 0 and 6 fail.
    if (fish.star < 1 || fish.star > 5) check.Fail(key + ".star", "must lie in 1..5");
    CheckArtPath(check, key + ".sprite", fish.sprite);
    check.Positive(key + ".camSize", fish.camSize);
    check.AtLeast(key + ".scaleValue", fish.scaleValue, 0);
    check.AtLeast(key + ".scaleDurability", fish.scaleDurability, 1);
    check.NotEmpty(key + ".scalingPrefab", fish.scalingPrefab);
    check.NotEmpty(key + ".burnPrefab", fish.burnPrefab);
  }
  if (error = check.Error(); !error.empty()) return false;
  // The species are shared as const objects. Run-time values such as "scaled" therefore belong on
  // copies, not on these.
  data.fish = Shared(file.BaseFishItems);
  return true;
}

bool LoadCustomers(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  CustomersFile file;
  if (error = ReadJsonDataFile(path, file); !error.empty()) return false;
  DataChecker check(path.string());
  check.ListNotEmpty("customers", file.customers.size());
  for (size_t i = 0; i < file.customers.size(); ++i) {
    const Customer& customer = file.customers[i];
    const std::string key = At("customers", i);
    check.NotEmpty(key + ".customer_name", customer.customer_name);
    check.NotEmpty(key + ".customer_prefab", customer.customer_prefab);
    check.AtLeast(key + ".hunger", customer.hunger, 1);
    // A customer may pay nothing, whereas the hunger above must be at least 1.
    check.AtLeast(key + ".moneyToGive", customer.moneyToGive, 0);
  }
  if (error = check.Error(); !error.empty()) return false;
  data.customers = Shared(file.customers);
  return true;
}

bool LoadCollection(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  CollectionFile file;
  if (error = ReadJsonDataFile(path, file); !error.empty()) return false;
  DataChecker check(path.string());
  // Only a reference into the local `file`, so the list has to be copied into `data` before the
  // loader returns.
  const auto& milestones = file.BaseDataRewardCollections;
  check.ListNotEmpty("BaseDataRewardCollections", milestones.size());
  // Strictly rising star counts are required: 10, 20, 20 fails at index 2 because 20 is not above
  // 20. The first milestone has no predecessor, so the `i > 0` test keeps the comparison from
  // reaching before the start of the list.
  for (size_t i = 0; i < milestones.size(); ++i) {
    const std::string key = At("BaseDataRewardCollections", i);
    // The star bar is as long as the last milestone, and the chests sit along it in order.
    if (milestones[i].Count_star() < 1 || (i > 0 && milestones[i].Count_star() <= milestones[i - 1].Count_star()))
      check.Fail(key + ".count_star", "must be at least 1 and above the previous milestone's");
    check.AtLeast(key + ".reward_money", milestones[i].Reward_money(), 0);
  }
  if (error = check.Error(); !error.empty()) return false;
  // Milestones are stored by value, unlike the fish and customers, which become shared pointers.
  data.milestones = milestones;
  return true;
}

// A lone flag has no rule to break, since true and false are both valid, so this loader needs no
// checker.
bool LoadGameState(const std::filesystem::path& path, AuthoredData& data, std::string& error) {
  GameStateFile file;
  if (error = ReadJsonDataFile(path, file); !error.empty()) return false;
  data.is_test = file.is_test;
  return true;
}

}  // namespace

AuthoredDataResult LoadAuthoredData(const std::filesystem::path& data_dir) {
  AuthoredData data;
  std::string error;
  // && runs the loaders from left to right and stops at the first failure: if fish.json is bad,
  // customers.json is not opened and `error` still holds the fish message. What ladders.json had
  // already put into `data` is dropped with it on return.
  if (LoadLadders(data_dir / "ladders.json", data, error) && LoadFish(data_dir / "fish.json", data, error) &&
      LoadCustomers(data_dir / "customers.json", data, error) &&
      LoadCollection(data_dir / "collection.json", data, error) &&
      LoadGameState(data_dir / "game_state.json", data, error))
    return {std::move(data), {}};
  return {std::nullopt, error};
}

// Every list is replaced as a whole, so applying a second set does not append to the first. The
// fish pointers are copied, not the fish, so `data` and the manager then share the same const
// objects. The customers are not handed over here and stay in `data`.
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
