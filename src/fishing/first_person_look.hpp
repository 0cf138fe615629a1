#pragma once

#include <string_view>

#include "fishing/move_cam_ui.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/node.hpp"

namespace tw {

/// A smoothed look driven by a drag area: yaw turns `character`, pitch (held to ±90°) the look's own object. A 2D
/// node turns about the view axis only, so the yaw is shown as `character`'s rotation and the pitch is kept in
/// `Pitch()` for whatever draws the view.
class FirstPersonLook : public Component {
 public:
  void OnPhysicsStep() override;
  std::string_view TypeName() const override { return "FirstPersonLook"; }

  float Pitch() const { return -velocity.y; }

  Handle<Node> character;
  float sensitivity = 2;
  float smoothing = 1.5f;
  Vec2 velocity;
  Vec2 frameVelocity;
  Handle<MoveCamUI> moveCamUI;
};

}  // namespace tw
