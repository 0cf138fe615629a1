#pragma once

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures/group_aware_prefs.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/memory/analytics_memory_sink.hpp"
#include "services/firebase_manager.hpp"
#include "state/authored_data.hpp"
#include "state/data_game_manager.hpp"

namespace tw::test {

/// A fresh folder under the system's temporary folder, removed with its content at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tw-state-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// An in-memory store that counts the writes per key, to tell "saved" from "not saved", and records the keys
/// of each commit: a set on its own, or every set of an outermost transaction.
class CountingPrefs : public GroupAwarePrefs {
 public:
  int Writes(const std::string& key) const {
    auto it = writes_.find(key);
    return it == writes_.end() ? 0 : it->second;
  }
  void ResetWrites() {
    writes_.clear();
    commits_.clear();
  }
  const std::vector<std::vector<std::string>>& Commits() const { return commits_; }

 protected:
  void OnSet(std::string_view key, const PrefValue&, bool grouped) override {
    ++writes_[std::string(key)];
    if (grouped) {
      pending_.emplace_back(key);
    } else {
      commits_.push_back({std::string(key)});
    }
  }
  void OnGroupClosed(bool keep) override {
    if (keep && !pending_.empty()) commits_.push_back(pending_);
    pending_.clear();
  }

 private:
  std::map<std::string, int> writes_;
  std::vector<std::vector<std::string>> commits_;
  std::vector<std::string> pending_;
};

template <class T>
std::shared_ptr<const T> Shared(T item) {
  return std::make_shared<const T>(std::move(item));
}

inline std::shared_ptr<const FishItem> Species(std::string name, int star, float scale_value = 1) {
  FishItem fish;
  fish.displayName = std::move(name);
  fish.star = star;
  fish.sprite = "art/fish/" + fish.displayName + "_swim.svg";
  fish.scaleValue = scale_value;
  fish.scalingPrefab = "fish_scaling_" + fish.displayName;
  fish.burnPrefab = "fish_burn_" + fish.displayName;
  return Shared(fish);
}

/// Three rows per ladder (row 1 of the hooks is the dive hook), three species, three milestones.
inline AuthoredData SmallTables() {
  AuthoredData data;
  const auto bag = [](const char* name, int capacity) {
    BagItem b;
    b.DisplayName = name;
    b.maxFishesInInventory = capacity;
    return Shared(b);
  };
  const auto hook = [](const char* name, int damage) {
    HookItem h;
    h.DisplayName = name;
    h.damage = damage;
    return Shared(h);
  };
  const auto rod = [](const char* name, const char* image) {
    RodItem r;
    r.DisplayName = name;
    r.DisplayImage = image;
    return Shared(r);
  };
  const auto knife = [](const char* name, int damage) {
    Knife k;
    k.DisplayName = name;
    k.damage = damage;
    return Shared(k);
  };
  data.bags = {{bag("Bucket", 3), 0}, {bag("Basket", 5), 100}, {bag("Cooler", 7), 300}};
  data.hooks = {{hook("Rusty Hook", 1), 0}, {hook("1", 2), 150}, {hook("Triple Hook", 4), 400}};
  data.rods = {{rod("Bamboo Rod", "art/gear/rod_bamboo.svg"), 0},
               {rod("Carbon Rod", "art/gear/rod_carbon.svg"), 150},
               {rod("Legend Rod", "art/gear/rod_legend.svg"), 500}};
  data.knives = {{knife("Kitchen Knife", 1), 0}, {knife("Chef Knife", 3), 150}, {knife("Master Blade", 6), 500}};
  data.fish = {Species("Sardine", 1), Species("Mackerel", 2), Species("Salmon", 3)};
  data.milestones = {{2, 50}, {4, 100}, {6, 300}};
  return data;
}

/// A headless world with a counting store and a memory analytics sink installed, and helpers that place the
/// game state the way the loading scene does.
class StateFixture : public WorldFixture {
 protected:
  StateFixture() {
    world.Services().Provide<PrefsStore>(prefs);
    world.Services().Provide<AnalyticsSink>(analytics);
  }

  /// The analytics wrapper on its own node, started.
  FirebaseManager& StartAnalytics() {
    auto* wrapper = world.CreateNode("FirebaseManager")->AddComponent<FirebaseManager>();
    Frames(1);
    return *wrapper;
  }

  /// The game state with `tables`, after its start (the record loaded, fitted and saved); the analytics wrapper,
  /// when there is one, listens to it as the loading scene connects them.
  DataGameManager& StartGameState(const AuthoredData& tables = SmallTables()) {
    auto* manager = world.CreateNode("DataGameManager")->AddComponent<DataGameManager>();
    ApplyAuthoredData(tables, *manager);
    if (FirebaseManager* wrapper = FirebaseManager::Instance()) wrapper->ListenTo(*manager);
    Frames(1);
    return *manager;
  }

  std::string Stored(std::string_view key) { return PrefsOf(world.Services()).GetString(key, ""); }

  std::shared_ptr<CountingPrefs> prefs = std::make_shared<CountingPrefs>();
  std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
};

}  // namespace tw::test
