#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class PaintableSprite;
class ParticleEmitter;

/// The squid's ink: a blot grows over the fish and the player rubs it off with a towel that follows the touch.
/// While it runs the knife stays still; it ends when the finger lifts with nearly all of the ink gone.
class SquidInkCtrl : public Component {
 public:
  /// The share of the ink that must be gone.
  static constexpr float kWipedEnough = 0.95f;

  std::string_view TypeName() const override { return "SquidInkCtrl"; }
  void OnFrame() override;

  void Active();
  void Deactive();
  bool Is_active() const { return is_active; }
  void SetIs_active(bool active) { is_active = active; }
  /// The wiped share of the ink, 0 until the painting is switched on.
  float WipedRatio() const;

  Handle<Node> obj_sceret;
  Handle<Node> obj_ink;
  Handle<Node> obj_tool;
  Handle<PaintableSprite> ink_paint;
  Handle<Node> obj_towel;
  Handle<Node> trs_towel;
  Handle<ParticleEmitter> par;
  bool is_active = false;
  float inkScale = 0.75f;
};

}  // namespace tw
