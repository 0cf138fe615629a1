#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class Collider2D;
class KnifeMovement;
class ScalingSceneManager;
class SpriteRenderer;
struct Material;

/// One scale on a fish. The knife wears it down by its damage until it flies off and adds the fish's value per
/// scale; a swipe faster than the knife's maximum speed may break it instead: red, left on the fish, worth nothing.
class ScaleHealth : public Component {
 public:
  std::string_view TypeName() const override { return "ScaleHealth"; }
  void OnStart() override;
  void OnContactBegin(const Contact2D& contact) override;

  /// The hit rule for a knife touching this scale, `knife_point` being the knife collider's point closest to it.
  void TouchedBy(const Node& other, Vec2 knife_point);
  void ApplyDamage(int damage);
  void Despawn();
  bool GetIsBroken() const { return isBroken; }
  float Durability() const { return durability; }

  float durability = 1;
  bool isBroken = false;
  Handle<ScalingSceneManager> sceneManager;
  Handle<SpriteRenderer> spriteRenderer;
  float enableColliderAfter = 1.2f;
  float startTime = 0;
  float breakScaleChance = 0.4f;
  std::string breakEffectPrefab;

 private:
  void Break();
  void Flash();
  void LeaveFish();
};

}  // namespace tw
