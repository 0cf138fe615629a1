#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace tw::content {

/// Keeps a customer's hunger bar on the screen above the customer's head: the bar is interface, drawn by its
/// canvas over the scene, while the customer walks in the world under a moving camera.
class CustomersHungerBar : public Component {
 public:
  void OnAfterFrame() override;
  std::string_view TypeName() const override { return "CustomersHungerBar"; }

  /// Where the bar sits, in world units from the customer's feet.
  Vec2 offset{0, 4.1f};
};

}  // namespace tw::content
