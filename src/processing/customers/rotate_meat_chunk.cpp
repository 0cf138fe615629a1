/*
 * Swings the node's local rotation along a sine of accumulated frame time, within wobbleAmount
 * either way.
 */
#include "processing/customers/rotate_meat_chunk.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw {

void RotateMeatChunk::OnFrame() {
  wobbleTime += GetWorld().GetTime().delta * wobbleSpeed;
  GetNode().SetLocalRotation(wobbleAmount * std::sin(wobbleTime));
}

}  // namespace tw
