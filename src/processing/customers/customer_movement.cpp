/*
 * Walks a customer to the counter, times its feeding and walks it out, as a small state machine
 * driven by `OnFrame`. Entering ends in Idle on arrival, Feeding returns to Idle when its time is
 * up and raises `OnFeedingComplete`, and Leaving ends by destroying the node. Outside the hub only
 * sprites and canvases are switched off; movement and timing go on, so a feeding can complete
 * while another scene is shown.
 */
#include "processing/customers/customer_movement.hpp"

#include "fishing/tutorial_menu.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "processing/customers/hub_world.hpp"

namespace tw {

void CustomerMovement::OnStart() {
  currentState = CustomerState::Entering;
  // The sprites are collected once, so one added to the customer later is not hidden outside the
  // hub.
  spriteRenderers.clear();
  for (SpriteRenderer* sprite : GetNode().GetComponentsInChildren<SpriteRenderer>())
    spriteRenderers.emplace_back(sprite);
}

void CustomerMovement::OnFrame() {
  const bool visible = InHubWorld();
  SetSpriteRenderersEnabled(visible);
  // A customer still walking out when the hub is left must not leave its hunger bar over the other scene.
  SetCanvasesEnabled(visible);
  switch (currentState) {
    case CustomerState::Entering:
      MoveTowards(feedingPos);
      if (Vec2::Distance(GetNode().Position(), feedingPos) < kArrivalDistance) SetIdle();
      break;
    case CustomerState::Leaving:
      MoveTowards(leavePos);
      if (Vec2::Distance(GetNode().Position(), leavePos) < kArrivalDistance) GetWorld().Destroy(&GetNode());
      break;
    case CustomerState::Feeding:
      feedingElapsed += GetWorld().GetTime().delta;
      if (feedingElapsed >= feedingTimer) {
        // Idle must be set before the event is raised: a listener may call `SetLeaving` during it,
        // and setting Idle afterwards would leave the customer standing.
        SetIdle();
        OnFeedingComplete.Raise();
      }
      break;
    case CustomerState::Idle: break;
  }
}

void CustomerMovement::SetIdle() {
  currentState = CustomerState::Idle;
  feedingElapsed = 0;
}

void CustomerMovement::SetFeeding(float feedingDuration) {
  feedingTimer = feedingDuration;
  currentState = CustomerState::Feeding;
  feedingElapsed = 0;
}

void CustomerMovement::SetLeaving() {
  currentState = CustomerState::Leaving;
  if (TutorialMenu* tutorial = TutorialMenu::Instance()) tutorial->CheckTut();
}

void CustomerMovement::MoveTowards(Vec2 targetPosition) {
  const Vec2 position = GetNode().Position();
  const Vec2 to_target = targetPosition - position;
  const float distance = to_target.Length();
  const float step = moveSpeed * GetWorld().GetTime().delta;
  // A step that would reach or pass the target lands exactly on it, which also avoids dividing by
  // a distance of zero. With 5 units to go and a step of 0.5, the customer covers a tenth of the
  // way.
  GetNode().SetPosition(distance <= step ? targetPosition : position + to_target * (step / distance));
}

void CustomerMovement::SetSpriteRenderersEnabled(bool enabled) {
  for (const Handle<SpriteRenderer>& sprite : spriteRenderers)
    if (SpriteRenderer* s = sprite.Get()) s->SetEnabled(enabled);
}

void CustomerMovement::SetCanvasesEnabled(bool enabled) {
  for (Canvas* canvas : GetNode().GetComponentsInChildren<Canvas>(true)) canvas->SetEnabled(enabled);
}

bool CustomerMovement::InHubWorld() const { return IsHubWorld(GetWorld()); }

}  // namespace tw
