#pragma once

#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "processing/processing_enums.hpp"

namespace tw {

class Animator;
class CuttingAndBurn;
class FishItem;
class FishScale;
class KnifeManager;
class ParticleEmitter;
class PlayerInventory;
class SquidInkCtrl;
class UIBurnManager;
struct Material;

/// The processing scene's manager, one per load of the scene: it brings in the oldest caught fish, sums the
/// value of the scales the knife knocks off, starts the cooking once they are gone and finally writes the fish
/// back as a dish.
///
/// The caught fish stays in the bag while it is processed: the scene works on a clone and the bag gives the fish
/// up only in the write-back, together with its dish, so leaving the scene any way or being killed on the way
/// never loses a fish or doubles one.
class ScalingSceneManager : public Component {
 public:
  static ScalingSceneManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "ScalingSceneManager"; }

  void ActiveBurn();
  void ChangeFishBurn();
  void SetStateFishBurn(FishBurnState state) { fish_burn_state = state; }
  /// The write-back; runs once per load of the scene, whichever panel button asks first.
  void SetFishScaledValue();
  bool CheckActiveInk() const;
  void SetCameraSize(float size);
  void IncrementTotalValue();
  float GetFishScaleValue() const;
  int GetFishScaleDurability() const;
  float GetTotalValue() const { return totalValue; }
  float GetNumOfScales() const;

  const std::shared_ptr<FishItem>& Fish() const { return fish; }
  /// The caught fish still waiting behind the one on the board.
  int WaitingCaughtFish() const;
  /// The dishes the ready queue holds once this fish is written back.
  int DishesAfterWriteBack() const;
  bool WroteBack() const { return wrote_back; }

  /// Set by the editor: when present it is processed instead of a caught fish, and the bag is not touched.
  std::shared_ptr<const FishItem> presetFish;
  std::shared_ptr<const FishItem> defaultFish;
  std::shared_ptr<FishItem> fish;
  float totalValue = 0;
  Handle<PlayerInventory> playerInventory;
  int numOfScales = 0;
  Handle<FishScale> instantiatedFish;
  std::shared_ptr<Material> mat_fish_scale;
  Vec2 startPosition{0.8f, -10};
  Vec2 targetPosition{0.8f, 0.5f};
  float fishDepth = 4;
  ScalingState scalingState = ScalingState::scaling;
  Handle<Animator> anim_cutting_and_burn;
  Handle<Node> trs_fish_burn;
  Handle<UIBurnManager> ui_burn_manager;
  Handle<CuttingAndBurn> cutting_and_burn;
  Handle<Node> obj_done_button;
  Handle<Node> obj_Knife;
  Handle<Node> obj_tut;
  Handle<ParticleEmitter> par_fx;
  Handle<SquidInkCtrl> squid_ink_ctrl;
  Handle<KnifeManager> knife_manager;
  FishBurnState fish_burn_state = FishBurnState::re;

 private:
  static inline Handle<ScalingSceneManager> instance;

  void TakeFish();
  void SpawnFish();
  void MovedIn();

  bool from_queue = false;
  bool wrote_back = false;
};

}  // namespace tw
