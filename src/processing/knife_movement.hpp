#pragma once

#include <memory>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class Knife;
class MouseSpeed;

/// The knife in the processing scene: it follows the touch, and carries the damage and maximum speed of the
/// equipped knife for the scales it touches.
class KnifeMovement : public Component {
 public:
  std::string_view TypeName() const override { return "KnifeMovement"; }
  void OnStart() override;
  void OnFrame() override;

  void SetKnife(std::shared_ptr<const Knife> knife);
  void SetKnifeDamage(int damage) { knifeDamage = damage; }
  void SetKnifeSpeed(int speed) { knifeMaxSpeed = speed; }
  int GetKnifeDamage() const { return knifeDamage; }
  int GetKnifeSpeed() const { return knifeMaxSpeed; }
  float GetMouseSpeed() const;
  bool MoveLeftToRight() const;
  /// Whether the knife must stay where it is this frame: an ad break, the squid's ink, the confirm panel.
  bool Frozen() const;

  std::shared_ptr<const Knife> knife;
  Handle<MouseSpeed> mouseSpeedScript;
  int knifeDamage = 0;
  int knifeMaxSpeed = 0;
};

}  // namespace tw
