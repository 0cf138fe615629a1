/*
 * Finds a tween's world through its owner's node, or from the stored pointer.
 */
#include "platform/tween/tween_owner.hpp"

#include "platform/core/world.hpp"

namespace tw {

World* TweenOwner::GetWorld() const {
  if (!has_owner_) return world_;
  Node* node = node_.Get();
  return node ? &node->GetWorld() : nullptr;
}

}  // namespace tw
