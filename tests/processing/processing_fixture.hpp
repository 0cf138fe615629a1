/*
 * Drives one fish through the game for the processing tests, on a world of three registered scenes
 * whose preferences live in memory. StartHub comes first, since its two loads place the game state
 * and the bag that the accessors below dereference. Fish and dishes go in next, then
 * EnterProcessing, ScrapeAll and CookAt follow in that order. The steps share the world and talk
 * to the scene's singletons directly, so a reference taken from Scene() belongs to the scene
 * loaded at that moment.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/game_state_content.hpp"
#include "content/processing_scene.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/input/input_system.hpp"
#include "platform/prefs/memory_prefs.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/ui/slider.hpp"
#include "processing/confirm_done_ui.hpp"
#include "processing/fish_scale.hpp"
#include "processing/scale_health.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "processing/ui_burn_manager.hpp"
#include "state/authored_data.hpp"
#include "state/data_game_manager.hpp"
#include "state/fish_item.hpp"
#include "state/player_inventory.hpp"

namespace tw::test {

/// The game state of a loading scene, the bag of the hub, and the shipped processing scene, over a memory store.
class ProcessingFixture : public WorldFixture {
 protected:
  ProcessingFixture() {
    // The member initializer of the store has already run when this body starts, so the pointer is
    // set although it is declared at the end of the class.
    world.Services().Provide<PrefsStore>(store);
    world.Scenes().Register(0, "0_Loading", [](World& w) { content::PlaceGameState(w); });
    world.Scenes().Register(1, "1_Hub World", [](World& w) { content::PlaceHubGameState(w); });
    world.Scenes().Register(2, "2_Processing",
                            [](World& w) { content::PlaceProcessing(w, content::DefaultAssetsDir()); });
  }

  void StartHub() {
    ASSERT_TRUE(world.LoadSceneNow(0));
    Frames(1);
    ASSERT_TRUE(world.LoadSceneNow(1));
    Frames(1);
  }
  /// Loads the processing scene and lets the fish move onto the board and the scales wake up.
  void EnterProcessing() {
    ASSERT_TRUE(world.LoadSceneNow(2));
    Run(1.4);
  }

  PlayerInventory& Inventory() { return *PlayerInventory::Instance(); }
  ScalingSceneManager& Scene() { return *ScalingSceneManager::Instance(); }
  std::shared_ptr<const FishItem> Species(std::size_t index = 0) {
    return content::LoadedAuthoredData()->fish.at(index);
  }
  // An unknown name marks the test as failed but still returns the first species, so callers can
  // dereference the result.
  std::shared_ptr<const FishItem> SpeciesNamed(const std::string& name) {
    for (const auto& fish : content::LoadedAuthoredData()->fish)
      if (fish->displayName == name) return fish;
    ADD_FAILURE() << name;
    return Species();
  }
  int Capacity() { return DataGameManager::Instance()->GetMaxFishInInventory(); }
  // The bag gets a clone because the authored definition is shared and const. A refused fish ends
  // this helper, not the calling test.
  void AddCaught(const std::shared_ptr<const FishItem>& species) {
    ASSERT_TRUE(Inventory().AddUnScaledFish(species->Clone()));
  }
  // Each dish is its own clone, so marking it scaled and setting its value leaves the authored
  // species unchanged.
  void AddDishes(int count) {
    for (int i = 0; i < count; ++i) {
      auto dish = Species()->Clone();
      dish->scaled = true;
      dish->value = 7;
      ASSERT_TRUE(Inventory().AddScaledFish(dish));
    }
  }
  std::vector<std::string> Names(const std::vector<std::shared_ptr<FishItem>>& list) {
    std::vector<std::string> names;
    for (const auto& fish : list) names.push_back(fish->displayName);
    return names;
  }

  // Returns an empty list when no fish was instantiated. The raw pointers are a snapshot and
  // should not be kept once scales have been knocked off.
  std::vector<ScaleHealth*> LiveScales() {
    std::vector<ScaleHealth*> scales;
    if (FishScale* root = Scene().instantiatedFish.Get())
      for (const auto& scale : root->List_scale())
        if (ScaleHealth* s = scale.Get()) scales.push_back(s);
    return scales;
  }
  /// Knocks every scale off as the knife would, one hit each.
  void ScrapeAll() {
    for (ScaleHealth* scale : LiveScales()) scale->ApplyDamage(1000);
    Frames(1);
  }
  UIBurnManager& Bar() { return *Scene().ui_burn_manager.Get(); }
  Slider& Marker() { return *Bar().slider_burn_progress.Get(); }
  /// Waits out the shine and the pan coming up, stops the marker at `marker` and waits for the confirm panel.
  void CookAt(float marker) {
    Run(2.6);
    Marker().SetValue(marker);
    Bar().markerSpeed = 0;
    Bar().BurnBtn();
    Run(3.3);
  }
  ConfirmDoneUI* Panel() {
    Node* node = world.FindByName(ConfirmDoneUI::kPanelName);
    return node ? node->GetComponent<ConfirmDoneUI>() : nullptr;
  }
  InputSystem& Input() { return world.EnsureSystem<InputSystem>(); }

  std::shared_ptr<MemoryPrefs> store = std::make_shared<MemoryPrefs>();
};

}  // namespace tw::test
