/*
 * Feeds the player's animation from its walker in two ways: IsWalking is a condition that asks the
 * walker when evaluated, while feeding and swimming arrive as events that trigger a state by name.
 * OnStart finds the walker and subscribes; later enables and disables add and remove the
 * listeners. OnFrame also sets the node's horizontal mirroring from the walking direction.
 */
#include "animation/player_animation_state_master.hpp"

#include <cmath>

#include "animation/animation_failure.hpp"
#include "platform/core/node.hpp"

namespace tw {

namespace {

Node& TopLevelParent(Node& node) {
  Node* root = &node;
  while (root->Parent()) root = root->Parent();
  return *root;
}

}  // namespace

void PlayerAnimationStateMaster::PopulateConditionDictionary() {
  Conditions.emplace();
  Conditions->emplace_back("IsWalking", [this] {
    PlayerMovement* walker = playerMovement.Get();
    // A missing walker is an error here, whereas the frame update and the subscriptions simply
    // skip it.
    if (!walker) throw MissingReference("no PlayerMovement for " + GetNode().Name());
    return walker->IsWalking();
  });
}

void PlayerAnimationStateMaster::OnStart() {
  playerMovement = Handle<PlayerMovement>(TopLevelParent(GetNode()).GetComponentInChildren<PlayerMovement>());
  // An OnEnable that ran before the walker was found subscribed to nothing, so the listeners are
  // added here.
  subscribeToEvents();
}

void PlayerAnimationStateMaster::OnEnable() { subscribeToEvents(); }

void PlayerAnimationStateMaster::OnDisable() { unsubscribeToEvents(); }

// The walker's events hold a pointer to this object, so it must be taken out before the object
// goes away.
void PlayerAnimationStateMaster::OnDestroy() { unsubscribeToEvents(); }

void PlayerAnimationStateMaster::OnFrame() {
  StateUpdate();
  // A turn of 180 degrees about the vertical axis is a horizontal mirror of the player in the 2D view.
  PlayerMovement* walker = playerMovement.Get();
  const bool turned = walker && walker->WalkDirection > 0;
  const Vec2 scale = GetNode().LocalScale();
  // The sign is set on the magnitude, not flipped, so repeated frames agree: an x scale of -2
  // stays -2 while WalkDirection is 1 and becomes 2 when it is 0 or -1.
  GetNode().SetLocalScale({turned ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y});
}

void PlayerAnimationStateMaster::OnFeeding() { TriggerAnimationState("Feeding"); }

void PlayerAnimationStateMaster::OnSwimming() { TriggerAnimationState("Swim"); }

void PlayerAnimationStateMaster::subscribeToEvents() {
  PlayerMovement* walker = playerMovement.Get();
  if (!walker) return;
  // Adding twice must not double a listener, so a re-enable first takes away what a missed disable left.
  unsubscribeToEvents();
  walker->FeedingCustomer.Add(this, &PlayerAnimationStateMaster::OnFeeding);
  walker->Swimming.Add(this, &PlayerAnimationStateMaster::OnSwimming);
}

void PlayerAnimationStateMaster::unsubscribeToEvents() {
  PlayerMovement* walker = playerMovement.Get();
  if (!walker) return;
  walker->FeedingCustomer.Remove(this, &PlayerAnimationStateMaster::OnFeeding);
  walker->Swimming.Remove(this, &PlayerAnimationStateMaster::OnSwimming);
}

}  // namespace tw
