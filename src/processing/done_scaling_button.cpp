/*
 * Routes a click on the done button by the scene's phase. OnStart caches the manager and
 * inventory; without a manager a click only logs and plays its sound.
 */
#include "processing/done_scaling_button.hpp"

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "processing/confirm_panel_spawn.hpp"
#include "processing/processing_sound.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "state/player_inventory.hpp"

namespace tw {

void DoneScalingButton::OnStart() {
  sceneManager = Handle<ScalingSceneManager>(GetWorld().FindComponent<ScalingSceneManager>());
  playerInventory = Handle<PlayerInventory>(PlayerInventory::Instance());
}

void DoneScalingButton::OnDoneButtonClick() {
  Log::Info("Done button clicked!");
  PlaySound([](AudioManager& audio) { audio.PlayClick(); });
  ScalingSceneManager* scene = sceneManager.Get();
  if (!scene) return;
  // Scraping goes straight to cooking without a question; the panel is spawned only in the burn
  // phase.
  if (scene->scalingState == ScalingState::scaling) {
    scene->ActiveBurn();
  } else {
    SpawnConfirmPanel(GetWorld(), confirmUIPrefab, GetNode().Parent(), playerInventory.Get(), hubScene);
  }
}

}  // namespace tw
