#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class ScalingSceneManager;

/// The animated cooking set: the pan under the fish, its smoke, and the meat that the cooking result leaves.
class CuttingAndBurn : public Component {
 public:
  /// Meat templates by cooking result: raw, ripe, burnt.
  using MeatTemplates = std::array<std::string, 3>;

  std::string_view TypeName() const override { return "CuttingAndBurn"; }
  void OnCreate() override;

  /// Raised by the cooking set's "Burn" animation.
  void ChangeFishBurn();
  void ChangeMeat(int index);
  void ActiveSmokeActive();
  void ActiveSmokeMeat();
  Node* Obj_fish_burn() const { return obj_fish_burn.Get(); }

  Handle<ScalingSceneManager> scalingSceneManager;
  Handle<Node> obj_smoke_meat;
  Handle<Node> obj_smoke_active;
  MeatTemplates obj_meat_small;
  MeatTemplates obj_meat_med;
  MeatTemplates obj_meat_large;
  Handle<Node> obj_fish_burn;
  Handle<Node> obj_meat;
  Handle<Node> trs_fish;
};

}  // namespace tw
