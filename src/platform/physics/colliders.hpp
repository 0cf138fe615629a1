#pragma once

#include <string_view>
#include <vector>

#include "platform/physics/collider2d.hpp"

namespace tw {

/// A box of `size` centred at `offset` in its node's space; it turns and scales with the node.
class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  ShapeGeometry WorldGeometry() const override;
  std::string_view TypeName() const override { return "BoxCollider2D"; }

 protected:
  bool Validate(const ShapeGeometry& world) const override;

 private:
  Vec2 size_{1, 1};
  Vec2 offset_;
};

/// A circle of `radius` at `offset`; the node's larger scale axis scales the radius.
class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  ShapeGeometry WorldGeometry() const override;
  std::string_view TypeName() const override { return "CircleCollider2D"; }

 protected:
  bool Validate(const ShapeGeometry& world) const override;

 private:
  float radius_ = 0.5f;
  Vec2 offset_;
};

/// An open line through `points` (node space), solid from both sides. Setting new points reshapes it in place:
/// contacts that go on touching continue, with no new begin.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  ShapeGeometry WorldGeometry() const override;
  std::string_view TypeName() const override { return "EdgeCollider2D"; }

 private:
  std::vector<Vec2> points_;
};

/// The convex hull of `points` (node space), 3 to 8 corners that span an area.
class PolygonCollider2D : public Collider2D {
 public:
  static constexpr std::size_t kMaxCorners = 8;
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  ShapeGeometry WorldGeometry() const override;
  std::string_view TypeName() const override { return "PolygonCollider2D"; }

 protected:
  bool Validate(const ShapeGeometry& world) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace tw
