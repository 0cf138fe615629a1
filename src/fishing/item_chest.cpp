/*
 * Passes money_amount to the chest manager when a node tagged as the hook touches the chest while
 * the launcher is Firing; a missing manager or launcher counts as not firing.
 */
#include "fishing/item_chest.hpp"

#include "fishing/chest_manager.hpp"
#include "fishing/game_manager.hpp"
#include "platform/core/node.hpp"

namespace tw {

void ItemChest::OnContactBegin(const Contact2D& contact) {
  const Node* other = contact.other_node.Get();
  if (!other || other->Tag() != kHookTag) return;
  const GameManager* manager = GameManager::Instance();
  const HookLauncherPort* launcher = manager ? manager->Hook_launcher() : nullptr;
  if (!launcher || launcher->launcherState() != HookLauncherState::Firing) return;
  if (ChestManager* chest = chest_manager.Get()) chest->CallToClaimChest(money_amount);
}

}  // namespace tw
