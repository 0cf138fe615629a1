/*
 * Tests for death once a frame, so damage dealt between two tests adds up before die() places the
 * burst and requests removal.
 */
#include "fishing/health.hpp"

#include "fishing/game_manager.hpp"
#include "platform/core/world.hpp"

namespace tw {

void Health::OnFrame() {
  if (currentHealth <= 0) die();
}

void Health::die() {
  const Vec2 at = GetNode().Position();
  if (GameManager* manager = GameManager::Instance()) manager->CreatParPlusFish(at.x, at.y, 0);
  GetWorld().Destroy(&GetNode());
}

}  // namespace tw
