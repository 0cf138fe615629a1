#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/node.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/layer_mask.hpp"

namespace tw {

/// Moves the hook: steered along the stick while diving, pulled straight back to the boat while retracting. The
/// hook's "up" is its local +y; it dives along its "down", so it points its down side along the stick.
class HookMovement : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "HookMovement"; }

  void setDirection(float x, float y);
  void RetractHook(Node* point);
  void EnableControls() { isRetracting = false; }
  void HandlePlayerMovement();

  float moveSpeed = 5;
  float retractionSpeed = 5;
  float rotationSpeed = 200;
  Vec2 moveDirection;
  Handle<Body2D> rigidBody;
  bool isRetracting = false;
  Handle<Node> retractionPoint;
  LayerMask obstacles = LayerMask::None();
  float speedDirection = 0;
  Vec2 _for;

 private:
  void ForwardStep();
  void FacingStep();
  void PullBackStep();
  void SetVelocity(Vec2 velocity);
};

}  // namespace tw
