/*
 * Decides what a knife contact does to one scale. OnContactBegin finds the contact point,
 * TouchedBy filters the touch and either breaks the scale or wears it down, and ApplyDamage calls
 * Despawn once durability is used up. Broken and despawned scales both leave the fish's list,
 * which FishScale waits to see empty, but only despawning adds value.
 */
#include "processing/scale_health.hpp"

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/random.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/material.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween.hpp"
#include "processing/fish_scale.hpp"
#include "processing/knife_movement.hpp"
#include "processing/processing_sound.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "state/fish_item.hpp"

namespace tw {

namespace {
constexpr float kFlashSeconds = 0.5f;
constexpr float kFlyRange = 2;
constexpr float kFlySeconds = 1;
constexpr double kHitEffectSeconds = 1;
}  // namespace

void ScaleHealth::OnStart() {
  startTime = static_cast<float>(GetWorld().GetTime().time);
  ScalingSceneManager* manager = ScalingSceneManager::Instance();
  sceneManager = Handle<ScalingSceneManager>(manager);
  if (manager && manager->Fish()) durability = static_cast<float>(manager->GetFishScaleDurability());
  spriteRenderer = Handle<SpriteRenderer>(GetNode().GetComponent<SpriteRenderer>());
}

void ScaleHealth::OnContactBegin(const Contact2D& contact) {
  const Node* other = contact.other_node.Get();
  if (!other) return;
  const auto* collider = dynamic_cast<const Collider2D*>(contact.other_collider.Get());
  const Vec2 here = GetNode().Position();
  TouchedBy(*other, collider ? collider->ClosestPoint(here) : other->Position());
}

void ScaleHealth::TouchedBy(const Node& other, Vec2 knife_point) {
  // A worn-down scale stays active while it flies off, so a further touch must not pay out a
  // second time.
  if (durability <= 0) return;
  PlaySound([](AudioManager& audio) { audio.PlayBreak(); });
  // By default, touches in the first 1.2 seconds after OnStart make the sound and do nothing else.
  if (GetWorld().GetTime().time < startTime + enableColliderAfter) return;
  if (other.Tag() != "Knife") return;
  const KnifeMovement* knife = other.GetComponent<KnifeMovement>();
  if (!knife) return;
  // Scraping works against the grain only: from the tail side, which is left on the board.
  if (knife_point.x > GetNode().Position().x) return;
  // A speed equal to the maximum is still fine. Above it, a draw of up to 0.4 breaks the scale by
  // default; a higher draw falls through to normal damage.
  if (knife->GetMouseSpeed() > static_cast<float>(knife->knifeMaxSpeed)) {
    const float r = Random::Global().Value();
    if (r <= breakScaleChance && !isBroken) Break();
  }
  if (!isBroken) ApplyDamage(knife->knifeDamage);
}

void ScaleHealth::Break() {
  isBroken = true;
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->color = {1, 0, 0, 1};
  LeaveFish();
}

void ScaleHealth::ApplyDamage(int damage) {
  durability -= static_cast<float>(damage);
  if (!breakEffectPrefab.empty()) {
    if (Node* effect = GetWorld().Instantiate(breakEffectPrefab)) {
      effect->SetPosition(GetNode().Position());
      effect->SetLocalScale({1, 1});
      GetWorld().Destroy(effect, kHitEffectSeconds);
    }
  }
  if (durability <= 0) Despawn();
  // Despawn leaves the node active until its flight ends, so the final hit flashes as well.
  if (GetNode().ActiveInTree() && spriteRenderer) Flash();
}

void ScaleHealth::Flash() {
  Material* material = &spriteRenderer.Get()->OwnMaterial();
  material->effect = MaterialEffect::Flash;
  Handle<SpriteRenderer> sprite = spriteRenderer;
  // The tween outlives this call, so the accessors keep a handle and test it each time instead of
  // holding a pointer to a sprite that may be gone.
  auto get = [sprite] { return sprite ? sprite.Get()->OwnMaterial().GetFloat(kMaterialValue) : 0.0f; };
  auto set = [sprite](float v) {
    if (sprite) sprite.Get()->OwnMaterial().SetFloat(kMaterialValue, v);
  };
  material->SetFloat(kMaterialValue, 0);
  // The second tween starts when the first ends: half a second up to 1, then half a second back to
  // 0.
  Tween::To(this, get, set, 1, kFlashSeconds).OnComplete([this, get, set] {
    Tween::To(this, get, set, 0, kFlashSeconds);
  });
}

void ScaleHealth::Despawn() {
  if (ScalingSceneManager* manager = sceneManager.Get()) {
    manager->IncrementTotalValue();
  } else {
    Log::Warning("ScalingSceneManager is not available. Unable to increment the fish's total value.");
  }
  Random& random = Random::Global();
  const float u = random.Range(-kFlyRange, kFlyRange);
  const float v = random.Range(-kFlyRange, kFlyRange);
  Node& node = GetNode();
  node.SetZ(0);
  Tween::Move(&node, node.Position() + Vec2{u, v}, kFlySeconds).OnComplete([this] { GetNode().SetActive(false); });
  // Leaves the list at once instead of after the flight, so cooking can start while the last scale
  // is still in the air.
  LeaveFish();
}

void ScaleHealth::LeaveFish() {
  if (FishScale* root = GetNode().GetComponentInParent<FishScale>()) root->RemoveScale(this);
}

}  // namespace tw
