#pragma once

#include <algorithm>

#include "platform/core/math.hpp"

namespace tw {

class Collider2D;

/// An axis-aligned box in world units.
struct Bounds2D {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Bounds2D Union(const Bounds2D& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)}, {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
};

/// What a ray or circle cast met first. `collider` is valid for the current call only, like GetComponent.
struct RayHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;          // where the surface was met (for a circle cast: the touching point on the collider)
  Vec2 normal;         // the surface normal there, pointing back towards the caster
  float distance = 0;  // along the cast direction, from the origin
  float fraction = 0;  // distance / cast length
};

}  // namespace tw
