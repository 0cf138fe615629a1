/*
 * Turns the cooking result into what the player sees. The "ChangeFishBurn" animation event is
 * passed on to the scaling scene manager, while ChangeMeat hides the burnt object, picks a
 * template by scraped value and result, and reports the result back to the manager.
 */
#include "processing/cutting_and_burn.hpp"

#include "platform/anim/animation_events.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/particle_emitter.hpp"
#include "processing/scaling_scene_manager.hpp"

namespace tw {

namespace {
constexpr float kMediumMeatAbove = 150;
constexpr float kLargeMeatAbove = 450;

void ShowSmoke(const Handle<Node>& object) {
  Node* node = object.Get();
  if (!node) return;
  node->SetActive(true);
  if (ParticleEmitter* smoke = node->GetComponent<ParticleEmitter>()) smoke->Play();
}
}  // namespace

void CuttingAndBurn::OnCreate() {
  RegisterAnimationEvent(*this, "ChangeFishBurn", [this] { ChangeFishBurn(); });
}

void CuttingAndBurn::ChangeFishBurn() {
  if (ScalingSceneManager* scene = scalingSceneManager.Get()) scene->ChangeFishBurn();
}

void CuttingAndBurn::ChangeMeat(int index) {
  if (Node* burnt = obj_fish_burn.Get(); burnt && burnt->ActiveFlag()) burnt->SetActive(false);
  ScalingSceneManager* scene = scalingSceneManager.Get();
  const float total = scene ? scene->totalValue : 0;
  // Both bounds are exclusive: a total of 150 still gives small meat, 450 still medium, and only
  // more than 450 large.
  const MeatTemplates& meats = total > kLargeMeatAbove    ? obj_meat_large
                               : total > kMediumMeatAbove ? obj_meat_med
                                                          : obj_meat_small;
  // An index outside 0 to 2 leaves here, after the burnt object is hidden but with no meat spawned
  // and no state set.
  if (index < 0 || index >= static_cast<int>(meats.size())) return;
  Node* meat = GetWorld().Instantiate(meats[static_cast<std::size_t>(index)], trs_fish.Get());
  obj_meat = meat ? meat->GetHandle() : Handle<Node>();
  if (scene) scene->SetStateFishBurn(static_cast<FishBurnState>(index));
}

void CuttingAndBurn::ActiveSmokeActive() { ShowSmoke(obj_smoke_active); }

void CuttingAndBurn::ActiveSmokeMeat() { ShowSmoke(obj_smoke_meat); }

}  // namespace tw
