#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

class Joystick;

/// Makes the joystick a floating stick: a press anywhere in the control area moves the whole joystick under the
/// finger, drags go on to the joystick, and a release puts it back at its resting place. It lives on a canvas
/// whose unit is one screen pixel, so screen points are anchored units.
class MoveJoystickUI : public Component, public PointerHandler {
 public:
  /// Half the outer circle: the finger lands at the centre of a 280-unit circle pivoted at its lower-left corner.
  static constexpr float kFingerOffset = 140;

  std::string_view TypeName() const override { return "MoveJoystickUI"; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  Handle<RectTransform> rectJoystick;
  Handle<RectTransform> rectNormal;
  Handle<Image> imgCamControlArea;
  Handle<Joystick> joystick;
};

}  // namespace tw
