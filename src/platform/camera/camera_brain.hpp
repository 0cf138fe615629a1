#pragma once

#include <string_view>

#include "platform/core/component.hpp"

namespace tw {

/// Marks the camera a virtual camera may drive: put it beside the Camera2D of the scene's main camera. A scene
/// whose main camera has no brain keeps its camera to itself (a rig surviving from another scene leaves it alone).
class CameraBrain : public Component {
 public:
  std::string_view TypeName() const override { return "CameraBrain"; }
};

}  // namespace tw
