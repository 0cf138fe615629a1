#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// Spins its object at a constant rate in game time, so it stands still while the game is paused. Our transforms
/// are flat: a turn about the local z axis is drawn, while x and y are kept for authored data and turn nothing.
class RotateCustom : public Component {
 public:
  std::string_view TypeName() const override { return "RotateCustom"; }

  void OnFrame() override;

  bool x = false;
  bool y = false;
  bool z = false;
  float speed = 1;  // degrees per second
};

}  // namespace tw
