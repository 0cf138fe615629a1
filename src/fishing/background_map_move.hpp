#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// A background layer that slides sideways with the hook while it is out: a simple parallax against the sea's
/// right marker. While the launcher is idle the layer stays where it was last put.
class BackgroundMapMove : public Component {
 public:
  void OnFrame() override;
  std::string_view TypeName() const override { return "BackgroundMapMove"; }

  /// How far the layer slides when the hook reaches the right marker.
  static constexpr float kTravel = 15;
};

}  // namespace tw
