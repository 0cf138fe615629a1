#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_handler.hpp"

namespace tw {

/// A drag area for a look camera: the pointer's movement, smoothed every physics step.
class MoveCamUI : public Component, public PointerHandler {
 public:
  std::string_view TypeName() const override { return "MoveCamUI"; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPhysicsStep() override;

  bool Drag() const { return drag; }
  Vec2 Delta() const { return delta; }
  void ResetCam();
  /// Dragging, with a movement the smoothed delta has not caught up with yet.
  bool CheckDrag() const { return drag && !Vec2::NearlyEqual(lastpos, delta); }

  Handle<Image> imgCamControlArea;
  bool drag = false;
  Vec2 delta;
  float speed = 10;
  Vec2 lastpos{1, 1};
};

}  // namespace tw
