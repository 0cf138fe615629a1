#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// A round brush at its node's position. While it is active, every active PaintableSprite is painted where it
/// passes, along its whole path from the previous frame (a fast stroke leaves no gaps).
class PaintBrush : public Component {
 public:
  float radius = 0.3f;  // world units
  std::string_view TypeName() const override { return "PaintBrush"; }
};

}  // namespace tw
