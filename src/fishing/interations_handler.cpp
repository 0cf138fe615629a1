/*
 * Turns contacts with named zones into offers on screen. Begin and stay contacts both go through
 * Enter, which picks the zone by its node's name, checks the inventory and passes the result to
 * Offer; an end contact withdraws the offer. lastInteraction carries the result to the code that
 * handles the button press.
 */
#include "fishing/interations_handler.hpp"

#include "fishing/control_button.hpp"
#include "fishing/shown.hpp"
#include "platform/core/contact.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_inventory.hpp"

namespace tw {

void InterationsHandler::OnStart() {
  SetShown(fishingIndicator, false);
  SetShown(scalingIndicator, false);
  SetShown(feedingIndicator, false);
}

void InterationsHandler::Offer(const Handle<Node>& indicator, bool show, bool belt) {
  SetShown(indicator, show);
  // The indicator is switched even when there is no panel; belt picks which of the panel's two
  // controls follows it.
  if (ControlButton* panel = controlButton.Get()) {
    if (belt)
      panel->SetActiveBelt(show);
    else
      panel->SetActiveInteractionButton(show);
  }
}

void InterationsHandler::Enter(const Node& zone) {
  const std::string& name = zone.Name();
  PlayerInventory* inventory = PlayerInventory::Instance();
  // Both counts are 0 without an inventory, so a test for caught > 0 also proves the pointer is
  // set before it is used.
  const size_t caught = inventory ? inventory->GetUnscaledFishList().size() : 0;
  const size_t dishes = inventory ? inventory->GetScaledFishList().size() : 0;
  if (name == kFishingTrigger) {
    DataGameManager* data = DataGameManager::Instance();
    const int capacity = data ? data->GetMaxFishInInventory() : 0;
    // With capacity 5, four fish still allow a cast and five do not; a missing data manager means
    // capacity 0 and no offer.
    const bool offered = inventory && static_cast<long long>(caught) < capacity;
    Offer(fishingIndicator, offered, false);
    if (offered) lastInteraction = std::string(kFishingTrigger);
  } else if (name == kScalingTrigger) {
    // Processing is offered only while its dish will find room in the dish queue.
    const bool offered = caught > 0 && !inventory->isScaledFishFull();
    Offer(scalingIndicator, offered, false);
    if (offered) lastInteraction = std::string(kScalingTrigger);
  } else if (name == kFeedingTrigger) {
    const bool offered = dishes > 0;
    Offer(feedingIndicator, offered, true);
    if (offered) lastInteraction = std::string(kFeedingTrigger);
  } else {
    Log::Info("Enter Collision: " + name);
  }
}

void InterationsHandler::OnContactBegin(const Contact2D& contact) {
  if (const Node* other = contact.other_node.Get()) Enter(*other);
}

void InterationsHandler::OnContactStay(const Contact2D& contact) {
  const HookLauncherPort* launcher = hookLauncher.Get();
  // Repeats the offer only while idle, so one withdrawn during a cast is not shown again by the
  // next physics step.
  if (!launcher || launcher->launcherState() != HookLauncherState::Idle) return;
  if (const Node* other = contact.other_node.Get()) Enter(*other);
}

void InterationsHandler::OnContactEnd(const Contact2D& contact) {
  const Node* other = contact.other_node.Get();
  // A node already gone gives an empty name, which matches no zone and ends in the log branch.
  const std::string name = other ? other->Name() : std::string();
  if (name == kFishingTrigger) {
    Offer(fishingIndicator, false, false);
  } else if (name == kScalingTrigger) {
    Offer(scalingIndicator, false, false);
  } else if (name == kFeedingTrigger) {
    Offer(feedingIndicator, false, true);
  } else {
    Log::Info("Exit Collision: " + name);
  }
  // Cleared on every exit, whatever was left; if the player still stands in another zone that
  // qualifies, the next idle stay step sets it again.
  lastInteraction.reset();
}

}  // namespace tw
