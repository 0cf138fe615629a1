/*
 * Adds speed times the frame's delta to the local rotation while z is set.
 */
#include "ui/rotate_custom.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {

void RotateCustom::OnFrame() {
  if (!z) return;
  Node& node = GetNode();
  node.SetLocalRotation(node.LocalRotation() + speed * GetWorld().GetTime().delta);
}

}  // namespace tw
