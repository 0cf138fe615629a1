#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/physics/physics_types.hpp"

namespace tw {

/// A collider's shape as plain points in one frame (the world, or a body's frame): a circle, a convex polygon or
/// an open chain of segments. Colliders describe themselves with it; the physics system builds fixtures from it,
/// and bounds and closest points are computed from it without the physics library.
struct ShapeGeometry {
  enum class Kind { None, Circle, Polygon, Chain };
  Kind kind = Kind::None;
  Vec2 center;  // circle
  float radius = 0;
  std::vector<Vec2> points;  // polygon corners (convex, counter-clockwise) or chain points in order

  static ShapeGeometry Circle(Vec2 center, float radius);
  static ShapeGeometry Polygon(std::vector<Vec2> points);
  static ShapeGeometry Chain(std::vector<Vec2> points);

  /// The same shape seen from a frame at `origin` turned by `degrees` (the inverse of placing it there).
  ShapeGeometry ToFrame(Vec2 origin, float degrees) const;
  /// Equal within `tolerance` per coordinate: a body moving carries its colliders along with rounding noise.
  bool NearlyEquals(const ShapeGeometry& other, float tolerance) const;

  /// nullopt for an empty shape.
  std::optional<Bounds2D> Bounds() const;
  /// The point of the shape nearest to `p`; `p` itself when it lies inside a circle or polygon.
  Vec2 ClosestPoint(Vec2 p) const;
};

/// The convex hull of `points`, counter-clockwise, without repeated or collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// The nearest point to `p` on the segment from `a` to `b`.
Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b);

}  // namespace tw
