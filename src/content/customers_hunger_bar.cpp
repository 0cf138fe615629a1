#include "content/customers_hunger_bar.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw::content {

// After the frame, so the camera has already followed its target.
void CustomersHungerBar::OnAfterFrame() {
  const Camera2D* camera = Camera2D::Main(GetWorld());
  auto* rect = GetNode().GetComponent<RectTransform>();
  Node* canvas = GetNode().Parent();
  Node* customer = canvas ? canvas->Parent() : nullptr;
  if (!camera || !rect || !customer) return;
  rect->SetScreenPosition(camera->WorldToScreen(customer->Position() + offset));
}

}  // namespace tw::content
