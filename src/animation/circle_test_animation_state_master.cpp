/*
 * Drives a state master from the keyboard: the Up key feeds its two conditions, K triggers Fall
 * and R takes an override set away. The sets below its node are assigned at start.
 */
#include "animation/circle_test_animation_state_master.hpp"

#include "animation/animation_failure.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input_system.hpp"

namespace tw {

bool CircleTestAnimationStateMaster::KeyHeld(const char* key) const {
  const InputSystem* input = GetWorld().GetSystem<InputSystem>();
  return input && input->KeyHeld(key);
}

bool CircleTestAnimationStateMaster::KeyReleased(const char* key) const {
  const InputSystem* input = GetWorld().GetSystem<InputSystem>();
  return input && input->KeyReleased(key);
}

void CircleTestAnimationStateMaster::PopulateConditionDictionary() {
  // This makes a new map, so names are not added twice when the master registers its conditions
  // again.
  Conditions.emplace();
  Conditions->emplace_back("UpButtonPressed", [this] { return KeyHeld("Up"); });
  Conditions->emplace_back("UpButtonReleased", [this] { return KeyReleased("Up"); });
}

void CircleTestAnimationStateMaster::OnStart() {
  for (auto* set : GetNode().GetComponentsInChildren<AnimationStateOverrideHandler>()) AssignOverrideHandler(*set);
}

void CircleTestAnimationStateMaster::OnFrame() {
  // The update comes first, so a state triggered by K gets its first update in the next frame.
  StateUpdate();
  if (KeyHeld("K")) TriggerAnimationState("Fall");
  if (KeyHeld("R")) {
    auto* set = GetNode().GetComponentInChildren<AnimationStateOverrideHandler>();
    if (!set) throw MissingReference("no override set below " + GetNode().Name());
    RemoveOverrideHandler(set->Key);
  }
}

}  // namespace tw
