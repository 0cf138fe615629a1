/*
 * Mirrors the body through the sign of its horizontal scale, chosen each frame from the walker's
 * state.
 */
#include "content/customers_facing.hpp"

#include <cmath>

#include "platform/core/node.hpp"
#include "processing/customers/customer_movement.hpp"

namespace tw::content {

void CustomersFacing::OnFrame() {
  const Node* customer = GetNode().Parent();
  const auto* walker = customer ? customer->GetComponent<CustomerMovement>() : nullptr;
  if (!walker) return;
  const bool leaving = walker->currentState == CustomerMovement::CustomerState::Leaving;
  const Vec2 scale = GetNode().LocalScale();
  // Taking the absolute value first keeps repeated frames from flipping it back: 1 becomes -1,
  // then stays -1.
  GetNode().SetLocalScale({leaving ? std::fabs(scale.x) : -std::fabs(scale.x), scale.y});
}

}  // namespace tw::content
