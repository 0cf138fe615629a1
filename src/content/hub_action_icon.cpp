/*
 * Chooses the button's picture each frame from the last trigger the player's interactions handler
 * recorded.
 */
#include "content/hub_action_icon.hpp"

#include "fishing/interations_handler.hpp"
#include "fishing/player_movement.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"

namespace tw::content {

void HubActionIcon::OnFrame() {
  PlayerMovement* walker = PlayerMovement::Instance();
  InterationsHandler* zones = walker ? walker->interactionsHandler.Get() : nullptr;
  auto* image = GetNode().GetComponent<Image>();
  // Until player, handler, image and a recorded trigger are all there, the picture stays as it
  // was, as it does for other triggers.
  if (!zones || !image || !zones->lastInteraction) return;
  if (*zones->lastInteraction == InterationsHandler::kScalingTrigger)
    image->sprite = processing;
  else if (*zones->lastInteraction == InterationsHandler::kFishingTrigger)
    image->sprite = fishing;
}

}  // namespace tw::content
