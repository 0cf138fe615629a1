/*
 * Turns the settings of each collider kind into a world shape and judges whether it can be used.
 * Setters store a value and then call ShapeChanged, in that order, because the rebuild reads the
 * stored value. WorldGeometry applies the node's current transform point by point, and the
 * Validate methods check the result after scaling, so a good size under a zero scale is still
 * refused.
 */
#include "platform/physics/colliders.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"

namespace tw {
namespace {

std::string Describe(const Collider2D& c) { return std::string(c.TypeName()) + " on '" + c.GetNode().Name() + "'"; }

std::string Text(Vec2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

// Twice the signed area of a counter-clockwise polygon.
float DoubleArea(const std::vector<Vec2>& p) {
  // Sums the cross products of neighbouring corners, the last wrapping round to the first. A 2 x 1
  // box gives 4; clockwise corners would give a negative sum and fail the area checks.
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

// Below this a polygon is too thin for the solver to give it mass or a stable normal.
constexpr float kMinDoubleArea = 1e-3f;

}  // namespace

// ---- box

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

ShapeGeometry BoxCollider2D::WorldGeometry() const {
  const Node& n = GetNode();
  // Corners are transformed one by one, so rotation and uneven scale both carry through. They then
  // pass through the hull, because a mirroring scale reverses their order and the area check
  // expects counter-clockwise corners.
  Vec2 h = size_ * 0.5f;
  return ShapeGeometry::Polygon(
      ConvexHull({n.TransformPoint(offset_ + Vec2{-h.x, -h.y}), n.TransformPoint(offset_ + Vec2{h.x, -h.y}),
                  n.TransformPoint(offset_ + Vec2{h.x, h.y}), n.TransformPoint(offset_ + Vec2{-h.x, h.y})}));
}

bool BoxCollider2D::Validate(const ShapeGeometry& world) const {
  // A flattened box can lose corners in the hull, hence the count. The limit is on the doubled
  // area: 0.02 x 0.02 gives 0.0008 and is refused, 0.1 x 0.1 gives 0.02 and passes.
  if (world.points.size() == 4 && DoubleArea(world.points) > kMinDoubleArea) return true;
  Log::Error(Describe(*this) + ": size " + Text(size_) + " under scale " + Text(GetNode().WorldScale()) +
             " has no area; it has no shape");
  return false;
}

// ---- circle

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

ShapeGeometry CircleCollider2D::WorldGeometry() const {
  const Node& n = GetNode();
  Vec2 s = n.WorldScale();
  // A circle cannot become an ellipse, so the larger scale wins, sign ignored: radius 0.5 under
  // scale (2, -3) becomes 1.5.
  return ShapeGeometry::Circle(n.TransformPoint(offset_), radius_ * std::max(std::fabs(s.x), std::fabs(s.y)));
}

bool CircleCollider2D::Validate(const ShapeGeometry& world) const {
  // Refuses a zero or negative radius, a node scaled to nothing on both axes, and NaN.
  if (world.radius > 0) return true;
  Log::Error(Describe(*this) + ": radius " + std::to_string(radius_) + " under scale " + Text(GetNode().WorldScale()) +
             " is not above 0; it has no shape");
  return false;
}

// ---- edge

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

ShapeGeometry EdgeCollider2D::WorldGeometry() const {
  const Node& n = GetNode();
  std::vector<Vec2> world;
  world.reserve(points_.size());
  for (Vec2 p : points_) world.push_back(n.TransformPoint(p));
  // The points keep their given order and are not reduced to a hull, since a chain may bend either
  // way.
  return ShapeGeometry::Chain(std::move(world));
}

// ---- polygon

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

ShapeGeometry PolygonCollider2D::WorldGeometry() const {
  const Node& n = GetNode();
  std::vector<Vec2> world;
  world.reserve(points_.size());
  for (Vec2 p : points_) world.push_back(n.TransformPoint(p));
  // The hull fills in dents and drops inner points, so a concave outline collides as its convex
  // wrapping.
  return ShapeGeometry::Polygon(ConvexHull(std::move(world)));
}

bool PolygonCollider2D::Validate(const ShapeGeometry& world) const {
  if (points_.empty()) return false;  // not given yet: no shape, and nothing to report
  // Counts the points as given, not the hull's corners, so points that the hull would drop still
  // use up the allowance.
  if (points_.size() > kMaxCorners) {
    Log::Error(Describe(*this) + ": " + std::to_string(points_.size()) + " points, at most " +
               std::to_string(kMaxCorners) + " are allowed; it has no shape");
    return false;
  }
  // Points on one line leave no area even when there are enough of them, so both tests are needed.
  if (world.points.size() >= 3 && DoubleArea(world.points) > kMinDoubleArea) return true;
  Log::Error(Describe(*this) + ": its " + std::to_string(points_.size()) + " points span no area; it has no shape");
  return false;
}

}  // namespace tw
