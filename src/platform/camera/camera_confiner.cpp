/*
 * Moves a view's centre, each axis on its own, so that its edges stay within a collider's bounds.
 */
#include "platform/camera/camera_confiner.hpp"

#include <algorithm>

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider2d.hpp"

namespace tw {
namespace {

float ConfineAxis(float center, float half, float lo, float hi) {
  // With bounds 0 to 10, a half size of 3 limits the centre to 3 to 7, while 6 does not fit and
  // gives 5. This also keeps std::clamp from getting a low limit above its high one.
  if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
  return std::clamp(center, lo + half, hi - half);
}

}  // namespace

void CameraConfiner::SetBounds(Collider2D* bounds) { bounds_ = Handle<Collider2D>(bounds); }

Collider2D* CameraConfiner::Bounds() const { return bounds_.Get(); }

void CameraConfiner::Refind() {
  // Returning here leaves bounds set by hand in place; a tag that finds nothing clears them.
  if (bounds_tag.empty()) return;
  Node* n = GetWorld().FindByTag(bounds_tag);
  SetBounds(n ? n->GetComponent<Collider2D>() : nullptr);
}

Vec2 CameraConfiner::Confine(Vec2 center, Vec2 half_extents) const {
  Collider2D* c = bounds_.Get();
  if (!c) return center;
  Bounds2D b = c->Bounds();
  return {ConfineAxis(center.x, half_extents.x, b.min.x, b.max.x),
          ConfineAxis(center.y, half_extents.y, b.min.y, b.max.y)};
}

}  // namespace tw
