#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace tw {

class Canvas;
class SpriteRenderer;

/// One customer's walk: in to the feeding point, idle there, one timed feeding at a time, and out to the leave
/// point where the object destroys itself. The queue at the counter drives it. Customers survive scene loads, so
/// the walker draws its customer only while the hub is the active scene; walking and eating go on meanwhile.
class CustomerMovement : public Component {
 public:
  enum class CustomerState : int { Idle = 0, Feeding = 1, Leaving = 2, Entering = 3 };

  void OnStart() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "CustomerMovement"; }

  void SetFeedingPos(Vec2 feedingPosition) { feedingPos = feedingPosition; }
  void SetLeavePos(Vec2 leavePosition) { leavePos = leavePosition; }
  void SetEntering() { currentState = CustomerState::Entering; }
  void SetIdle();
  void SetFeeding(float feedingDuration);
  void SetLeaving();
  void MoveTowards(Vec2 targetPosition);
  void SetSpriteRenderersEnabled(bool enabled);
  bool InHubWorld() const;

  Vec2 feedingPos;
  Vec2 leavePos;
  float moveSpeed = 4;
  float feedingTimer = 1.5f;
  float feedingElapsed = 0;
  std::vector<Handle<SpriteRenderer>> spriteRenderers;
  CustomerState currentState = CustomerState::Entering;
  /// Raised when a feeding's time is up; listeners already see the customer idle.
  Event<> OnFeedingComplete;

  /// How close counts as arrived, in world units.
  static constexpr float kArrivalDistance = 0.1f;

 private:
  void SetCanvasesEnabled(bool enabled);
};

}  // namespace tw
