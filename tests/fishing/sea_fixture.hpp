#pragma once

#include <memory>
#include <string>

#include "content/hub_fixture.hpp"
#include "fishing/fish_health.hpp"
#include "fishing/fish_movement.hpp"
#include "fishing/hook_launcher.hpp"
#include "fishing/sea_layers.hpp"
#include "platform/physics/colliders.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/memory/analytics_memory_sink.hpp"
#include "state/player_stats.hpp"

namespace tw::test {

/// The shipped hub with its sea, an analytics sink, and helpers to launch, find and place fish.
class SeaFixture : public HubFixture {
 protected:
  SeaFixture() { world.Services().Provide<AnalyticsSink>(analytics); }

  HookLauncher& Hooks() { return dynamic_cast<HookLauncher&>(Launcher()); }
  PlayerStats& Stats() { return *PlayerStats::Instance(); }
  Node* Hook() { return Hooks().CurrentHook(); }

  /// A still fish of the first species at `at`, outside every spawner's count.
  FishHealth& PlaceFish(Vec2 at, const std::string& template_name = "fish_sardine") {
    Node* fish = world.Instantiate(template_name);
    EXPECT_NE(fish, nullptr);
    fish->SetPosition(at);
    fish->GetComponent<FishMovement>()->moveSpeed = 0;
    return *fish->GetComponent<FishHealth>();
  }
  /// Removes the spawned fish and stops the spawners, so a test sees only the fish it placed.
  void EmptySea() {
    for (Node* fish : world.FindAllByTag("Fish")) world.Destroy(fish);
    for (Node* spawner : FindSpawners()) spawner->SetActive(false);
    Frames(1);
  }
  std::vector<Node*> FindSpawners() {
    std::vector<Node*> out;
    for (int i = 0; i < 6; ++i)
      if (Node* n = world.FindByName("FishSpawner" + std::to_string(i))) out.push_back(n);
    return out;
  }
  int CountEvents(const std::string& name) {
    int n = 0;
    for (const std::string& event : analytics->Names()) n += event == name;
    return n;
  }

  std::shared_ptr<MemoryAnalyticsSink> analytics = std::make_shared<MemoryAnalyticsSink>();
};

}  // namespace tw::test
