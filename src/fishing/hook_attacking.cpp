#include "fishing/hook_attacking.hpp"

#include "fishing/fish_health.hpp"
#include "fishing/game_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "state/player_inventory.hpp"

namespace tw {

void HookAttacking::OnStart() { attacktimer = attackCoolDown; }

void HookAttacking::OnFrame() { attacktimer -= GetWorld().GetTime().delta; }

void HookAttacking::OnContactBegin(const Contact2D& contact) {
  const Node* other = contact.other_node.Get();
  if (!other || other->Tag() != targetTag || attacktimer > 0 || isRetracting) return;
  // A fish killed with no room in the bag would be lost: the hook holds back until the launcher turns for home.
  if (const PlayerInventory* bag = PlayerInventory::Instance(); bag && bag->isUnscaledFishFull()) return;
  FishHealth* fish = other->GetComponentInParent<FishHealth>();
  if (!fish) return;
  attacktimer = attackCoolDown;
  fish->currentHealth -= damage;
  const Vec2 at = GetNode().Position();
  if (GameManager* manager = GameManager::Instance()) manager->CreatParBlood(at.x, at.y, 0);
  Log::Info("Hit a fish");
}

}  // namespace tw
