/*
 * Describes a collider outline as plain values and answers geometric questions about it without
 * calling the physics library. The factories only tag and store what they are given, and every
 * later method branches on that kind or compares it. ConvexHull yields the counter-clockwise
 * corner order that the inside test of ClosestPoint relies on; both judge turns with the same
 * signed cross product.
 */
#include "platform/physics/shape_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

// Positive when o, a, b turn counter-clockwise, zero when they are collinear: (0,0), (1,0), (0,1)
// gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Near(Vec2 a, Vec2 b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

}  // namespace

ShapeGeometry ShapeGeometry::Circle(Vec2 center, float radius) {
  ShapeGeometry g;
  g.kind = Kind::Circle;
  g.center = center;
  g.radius = radius;
  return g;
}

ShapeGeometry ShapeGeometry::Polygon(std::vector<Vec2> points) {
  ShapeGeometry g;
  g.kind = Kind::Polygon;
  g.points = std::move(points);
  return g;
}

ShapeGeometry ShapeGeometry::Chain(std::vector<Vec2> points) {
  ShapeGeometry g;
  g.kind = Kind::Chain;
  g.points = std::move(points);
  return g;
}

ShapeGeometry ShapeGeometry::ToFrame(Vec2 origin, float degrees) const {
  ShapeGeometry g = *this;
  g.center = Rotate(center - origin, -degrees);
  for (Vec2& p : g.points) p = Rotate(p - origin, -degrees);
  return g;
}

// Points are compared index by index, so the same polygon listed from another corner counts as
// different.
bool ShapeGeometry::NearlyEquals(const ShapeGeometry& other, float tolerance) const {
  if (kind != other.kind || points.size() != other.points.size()) return false;
  if (!Near(center, other.center, tolerance) || std::fabs(radius - other.radius) > tolerance) return false;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!Near(points[i], other.points[i], tolerance)) return false;
  return true;
}

std::optional<Bounds2D> ShapeGeometry::Bounds() const {
  switch (kind) {
    case Kind::None: return std::nullopt;
    case Kind::Circle: return Bounds2D{center - Vec2{radius, radius}, center + Vec2{radius, radius}};
    case Kind::Polygon:
    case Kind::Chain: {
      if (points.empty()) return std::nullopt;
      Bounds2D b{points[0], points[0]};
      for (Vec2 p : points) b = b.Union({p, p});
      return b;
    }
  }
  return std::nullopt;
}

Vec2 ClosestPointOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  // Coinciding ends have no direction, and dividing by their zero length would spoil t.
  if (len2 <= 0) return a;
  float t = std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

Vec2 ShapeGeometry::ClosestPoint(Vec2 p) const {
  switch (kind) {
    case Kind::None: return p;
    case Kind::Circle: {
      Vec2 d = p - center;
      float len = d.Length();
      // Also catches p at the centre, so the division below never sees a zero length.
      if (len <= radius) return p;
      return center + d * (radius / len);
    }
    case Kind::Polygon: {
      // Fewer than three corners enclose nothing; such a shape is measured by its edges alone.
      bool inside = points.size() >= 3;
      for (std::size_t i = 0; i < points.size() && inside; ++i)
        if (Cross(points[i], points[(i + 1) % points.size()], p) < 0) inside = false;
      if (inside) return p;
      [[fallthrough]];
    }
    case Kind::Chain: {
      if (points.empty()) return p;
      if (points.size() == 1) return points[0];
      // A polygon has a closing edge back to its first corner, a chain does not: four points make
      // four segments or three.
      std::size_t segments = kind == Kind::Polygon ? points.size() : points.size() - 1;
      Vec2 best = points[0];
      float best_d = std::numeric_limits<float>::max();
      for (std::size_t i = 0; i < segments; ++i) {
        Vec2 q = ClosestPointOnSegment(p, points[i], points[(i + 1) % points.size()]);
        float d = (q - p).SqrLength();
        if (d < best_d) {
          best_d = d;
          best = q;
        }
      }
      return best;
    }
  }
  return p;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> pts) {
  // Sorting puts duplicates side by side for unique and gives the left-to-right order both passes
  // need.
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  if (pts.size() < 3) return pts;
  // Andrew's monotone chain; strict turns drop collinear points.
  std::vector<Vec2> hull(2 * pts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The bound `lower` keeps this returning pass from popping the finished lower hull.
  for (std::size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The returning pass ends on the starting point again, so the last entry is dropped. Points all
  // on one line leave just their two ends.
  hull.resize(k - 1);
  return hull;
}

}  // namespace tw
