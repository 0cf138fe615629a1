/*
 * Runs the processing board from the arrival of a fish to its return to the bag as a dish. OnStart
 * picks the fish, clones it and spawns its prefab; the end of the slide-in leads to MovedIn, which
 * wakes the knife and, for one kind of fish, the ink. From there other objects drive it through
 * ActiveBurn, ChangeFishBurn and SetFishScaledValue. These steps share the clone in fish, the
 * running totalValue, the cooking result in fish_burn_state, and the flags from_queue and
 * wrote_back, which decide how the bag is updated and how its fish are counted.
 */
#include "processing/scaling_scene_manager.hpp"

#include <algorithm>

#include "fishing/shown.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_emitter.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween.hpp"
#include "processing/bonus_scale_rule.hpp"
#include "processing/cutting_and_burn.hpp"
#include "processing/fish_scale.hpp"
#include "processing/knife_manager.hpp"
#include "processing/processing_sound.hpp"
#include "processing/processing_store.hpp"
#include "processing/squid_ink_ctrl.hpp"
#include "processing/ui_burn_manager.hpp"
#include "state/data_game_manager.hpp"
#include "state/fish_item.hpp"
#include "state/player_inventory.hpp"

namespace tw {

namespace {
constexpr float kMoveInSeconds = 1;
constexpr float kShineSeconds = 2;
constexpr float kMinimumDishValue = 5;
constexpr int kTutorialStepProcessing = 5;
constexpr int kTutorialStepAfterProcessing = 6;
constexpr const char* kInkedFish = "Squid";
}  // namespace

void ScalingSceneManager::OnCreate() { instance = Handle<ScalingSceneManager>(this); }

void ScalingSceneManager::OnDestroy() {
  // The check keeps a newer manager registered if it took the handle before this one is destroyed.
  if (instance.Get() == this) instance.Reset();
}

void ScalingSceneManager::OnStart() {
  playerInventory = Handle<PlayerInventory>(PlayerInventory::Instance());
  // Needs playerInventory from the line above, and must come before SpawnFish and the camera size,
  // which both read fish.
  TakeFish();
  totalValue = 0;
  scalingState = ScalingState::scaling;
  SetShown(obj_done_button, false);
  SpawnFish();
  if (fish) SetCameraSize(fish->camSize);
  SetShown(obj_tut, StoredTutorialStep(GetWorld()) == kTutorialStepProcessing);
}

void ScalingSceneManager::TakeFish() {
  // Editor fish are definitions: the scene works on clones of them, so two visits give two dishes.
  if (presetFish) {
    fish = presetFish->Clone();
    return;
  }
  if (PlayerInventory* inventory = playerInventory.Get()) {
    if (std::shared_ptr<FishItem> oldest = inventory->PeekNextUnScaledFish()) {
      // The fish is only peeked at, so it stays in the queue; from_queue makes the write-back
      // commit it there instead of just adding a dish.
      fish = oldest->Clone();
      from_queue = true;
      return;
    }
  }
  // With no default fish either, fish stays null and SpawnFish takes its error branch.
  if (defaultFish) fish = defaultFish->Clone();
  Log::Warning("No fish found in inventory. Using default fish for testing.");
}

void ScalingSceneManager::SpawnFish() {
  // A null fish, an empty prefab name, a failed instantiation and a prefab without a FishScale on
  // its root all end in the error branch below.
  Node* spawned = fish && !fish->scalingPrefab.empty() ? GetWorld().Instantiate(fish->scalingPrefab) : nullptr;
  FishScale* root = spawned ? spawned->GetComponent<FishScale>() : nullptr;
  if (!root) {
    Log::Error(fish ? "The processing template of " + fish->displayName + " is missing."
                    : std::string("No fish to process."));
    if (spawned) GetWorld().Destroy(spawned);
    // Without a fish on the board only the done button leads on.
    SetShown(obj_done_button, true);
    return;
  }
  spawned->SetPosition(startPosition);
  spawned->SetZ(fishDepth);
  instantiatedFish = Handle<FishScale>(root);
  int counted = 0;
  DataGameManager* data = DataGameManager::Instance();
  if (data) counted = data->GetCountFishScaled();
  const int interval = playerInventory ? playerInventory.Get()->count_fish_to_new_scale : 0;
  // The count is read before this fish is added to it further down, so the bonus rule sees only
  // the fish processed earlier.
  const BonusScale bonus = BonusScaleFor(counted, interval);
  root->Init(bonus.have_new_scale, bonus.count_random);
  numOfScales = root->GetNumOfScales();
  if (SpriteRenderer* sprite = root->GetSpriteRenderer()) {
    if (!sprite->SharedMaterial()) sprite->SetSharedMaterial(Material::Make(MaterialEffect::Shine));
    mat_fish_scale = sprite->SharedMaterial();
    // Parks the shine at 1, the value from which the tween in ActiveBurn starts its run to -1.
    mat_fish_scale->SetFloat(kMaterialShinePosition, 1);
  }
  if (data) data->AddCountFishScaled(1);
  // The done button, the knife and the ink wait for the end of the slide, so cutting does not
  // start on a fish that is still moving.
  Tween::Move(spawned, targetPosition, kMoveInSeconds).SetEase(Ease::OutBack).OnComplete([this] { MovedIn(); });
}

void ScalingSceneManager::MovedIn() {
  SetShown(obj_done_button, true);
  if (KnifeManager* knives = knife_manager.Get()) knives->Active();
  if (fish && fish->displayName == kInkedFish)
    if (SquidInkCtrl* ink = squid_ink_ctrl.Get()) ink->Active();
}

void ScalingSceneManager::ActiveBurn() {
  // A repeated call would start a second shine and bring the cooking bar up again.
  if (scalingState == ScalingState::burn) return;
  scalingState = ScalingState::burn;
  PlaySound([](AudioManager& audio) { audio.PlayCollect(); });
  if (ParticleEmitter* effect = par_fx.Get()) effect->Play();
  // The weak pointer keeps the tween from holding the material alive; once the material is gone,
  // the remaining updates do nothing.
  std::weak_ptr<Material> shine = mat_fish_scale;
  Tween::Float(this, 1, -1, kShineSeconds, [shine](float v) {
    if (auto material = shine.lock()) material->SetFloat(kMaterialShinePosition, v);
  }).OnComplete([this] {
    if (Animator* animator = anim_cutting_and_burn.Get()) animator->SetTrigger("Burn");
    SetShown(obj_Knife, false);
    if (UIBurnManager* bar = ui_burn_manager.Get()) bar->Active();
    // The hint is shown by OnStart only at the processing step, so a player at another step does
    // not have the stored step overwritten here.
    if (Node* hint = obj_tut.Get(); hint && hint->ActiveFlag()) {
      hint->SetActive(false);
      StoreTutorialStep(GetWorld(), kTutorialStepAfterProcessing);
    }
  });
}

void ScalingSceneManager::ChangeFishBurn() {
  if (FishScale* root = instantiatedFish.Get()) root->GetNode().SetActive(false);
  PlaySound([](AudioManager& audio) { audio.PlaySmoke(); });
  Node* burnt = nullptr;
  if (fish && !fish->burnPrefab.empty()) burnt = GetWorld().Instantiate(fish->burnPrefab, trs_fish_burn.Get());
  // The object is handed over before FishBurnReady opens the button, because a press works on it.
  // Without a burnt prefab the handle is empty, yet the bar is still released so that the scene
  // can go on.
  if (CuttingAndBurn* set = cutting_and_burn.Get()) set->obj_fish_burn = burnt ? burnt->GetHandle() : Handle<Node>();
  if (UIBurnManager* bar = ui_burn_manager.Get()) bar->FishBurnReady();
}

void ScalingSceneManager::SetFishScaledValue() {
  if (!fish || wrote_back) return;
  // Set before the inventory check, so even a call without an inventory uses up the single
  // write-back.
  wrote_back = true;
  fish->scaled = true;
  // A total of 3 is raised to the minimum of 5, while a total of 12 stays 12.
  fish->value = std::max(totalValue, kMinimumDishValue);
  const bool ripe = fish_burn_state == FishBurnState::ripe;
  PlayerInventory* inventory = playerInventory.Get();
  if (!inventory) return;
  if (from_queue) {
    // A queued fish is committed whatever the result, with nullptr in place of the dish if it is
    // not ripe. A preset or default fish has no place in the queue, so it is added when ripe and
    // otherwise leaves the bag alone.
    inventory->CommitProcessedFish(ripe ? fish : nullptr);
  } else if (ripe) {
    inventory->AddScaledFish(fish);
  }
}

bool ScalingSceneManager::CheckActiveInk() const {
  const SquidInkCtrl* ink = squid_ink_ctrl.Get();
  return ink && ink->Is_active();
}

void ScalingSceneManager::SetCameraSize(float size) {
  if (Camera2D* camera = Camera2D::Main(GetWorld())) camera->orthographic_size = size;
}

void ScalingSceneManager::IncrementTotalValue() { totalValue += GetFishScaleValue(); }

float ScalingSceneManager::GetFishScaleValue() const { return fish ? fish->scaleValue : 0; }

int ScalingSceneManager::GetFishScaleDurability() const { return fish ? fish->scaleDurability : 0; }

// Returns the worth of all the scales, not their number: 30 scales at 2 each give 60.
float ScalingSceneManager::GetNumOfScales() const { return GetFishScaleValue() * static_cast<float>(numOfScales); }

int ScalingSceneManager::WaitingCaughtFish() const {
  const PlayerInventory* inventory = playerInventory.Get();
  if (!inventory) return 0;
  const int caught = static_cast<int>(inventory->GetUnscaledFishList().size());
  // Until the write-back the fish on the board is still in the queue and must not count as
  // waiting: 3 caught fish give 2. The lower bound covers an empty list.
  return std::max(0, caught - (from_queue && !wrote_back ? 1 : 0));
}

int ScalingSceneManager::DishesAfterWriteBack() const {
  const PlayerInventory* inventory = playerInventory.Get();
  const int dishes = inventory ? static_cast<int>(inventory->GetScaledFishList().size()) : 0;
  // Adds the ripe fish only while it is not yet in the bag: 2 dishes give 3 before the write-back,
  // and afterwards the list is taken as it is.
  return dishes + (fish_burn_state == FishBurnState::ripe && !wrote_back ? 1 : 0);
}

}  // namespace tw
