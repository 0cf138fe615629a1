#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/physics/shape_geometry.hpp"

class b2Body;
class b2Fixture;

namespace tw {

class Body2D;
class PhysicsSystem;

/// A shape on its node, in the physics world while it is enabled on an active node. Its layer is its node's layer.
/// It belongs to the nearest enabled Body2D on its node or above; without one it is a static collider that follows
/// its node's transform. A trigger overlaps without pushing. Contacts (begin, stay every physics step, end) go to
/// every component of the collider's node, with this collider as `self_collider`.
class Collider2D : public Component {
 public:
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  int Layer() const;

  /// The collider's world bounds, from its current transform; a collider without a shape gives a box of zero size
  /// at its node.
  Bounds2D Bounds() const;
  /// The point of the collider nearest to `p` (p itself when inside a circle, box or polygon).
  Vec2 ClosestPoint(Vec2 p) const;
  /// The shape in world units under the node's current transform.
  virtual ShapeGeometry WorldGeometry() const = 0;

  /// Creation order among colliders: the stable order of overlap queries.
  std::uint64_t Id() const { return id_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// A shape setting changed: the fixtures are rebuilt now, so queries see the new shape at once.
  void ShapeChanged();
  /// Checks a world shape before it becomes fixtures; logs the reason and returns false when it cannot be one.
  virtual bool Validate(const ShapeGeometry&) const { return true; }

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  std::uint64_t id_ = 0;
  bool trigger_ = false;
  bool registered_ = false;
  Body2D* owner_ = nullptr;     // the body carrying the fixtures; cleared by the body before it goes
  b2Body* own_body_ = nullptr;  // the static body of a collider without a Body2D
  std::vector<b2Fixture*> fixtures_;
  std::vector<int> query_proxies_;  // one per fixture, in the query grid of query_layer_
  int query_layer_ = 0;             // the layer the proxies were filed under
  ShapeGeometry built_;             // the shape the fixtures were made from, in the carrying body's frame
  bool built_valid_ = false;
  Vec2 synced_position_;  // the node pose last given to own_body_
  float synced_rotation_ = 0;
  // What the last sync saw: the transform versions of the node and its parents added up, the world's running
  // version (a new parent changes it) and the trigger flag. While all three stay, the sync has nothing to do.
  std::uint64_t synced_versions_ = 0;
  std::uint64_t synced_running_ = ~std::uint64_t{0};
  bool synced_trigger_ = false;
};

}  // namespace tw
