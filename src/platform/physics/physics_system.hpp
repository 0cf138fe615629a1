#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/world_system.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/layer_mask.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/physics/shape_geometry.hpp"

class b2World;
class b2Body;
class b2Shape;
class b2Fixture;
struct b2Transform;

namespace tw {

namespace physics_detail {
class LayerGrids;
class SightFan;
}  // namespace physics_detail

class Body2D;
class Collider2D;
class World;

/// The 2D physics world (Box2D, in world units) of one tw::World. Each physics step of the world: transforms the
/// game moved are synced to their bodies and colliders, the simulation advances, bodies write their poses back to
/// their nodes, and contacts are delivered. No steps run at time scale 0, so nothing moves and nothing is reported.
///
/// Queries see colliders as of the last sync (colliders reshaped or bodies teleported through this layer are seen
/// at once); call SyncTransforms first to see transform writes made since. They include triggers, filter by the
/// collider's node layer (a layer change is seen from the next sync), visit only the colliders of the layers they
/// ask for, and return colliders valid for the current call only.
class PhysicsSystem final : public WorldSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  /// Longest cast accepted; longer ones are cut to it.
  static constexpr float kMaxCastDistance = 10000.0f;

  /// The first collider a ray from `origin` along `direction` meets within `distance`. A zero direction or a
  /// non-positive distance meets nothing; a ray starting inside a collider does not meet that collider.
  std::optional<RayHit2D> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::All()) const;
  /// Whether RayCast would meet a collider, answered at the first one the walk finds: for a line of sight, which
  /// only asks if anything is in the way, this spares finding the nearest.
  bool RayBlocked(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::All()) const;
  /// RayBlocked along the line from `from` to `to`. Lines that end at one point share a fan of the colliders
  /// around it (kept until the point, the mask or those colliders change), so each costs about the same however
  /// long it is: for many sight lines to one target in the same frame.
  bool SightBlocked(Vec2 from, Vec2 to, LayerMask mask = LayerMask::All()) const;
  /// The first collider that a circle swept from `origin` along `direction` touches within `distance`. A collider
  /// the circle already overlaps at the origin is hit at distance 0.
  std::optional<RayHit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                     LayerMask mask = LayerMask::All()) const;
  /// Every collider overlapping the circle, in creation order (stable whatever the library's internal order).
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = LayerMask::All()) const;
  /// The first of OverlapCircleAll, or nullptr.
  Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::All()) const;
  /// Every collider overlapping a box of `size` centred at `center`, turned by `degrees`, in creation order.
  std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float degrees = 0,
                                         LayerMask mask = LayerMask::All()) const;
  Collider2D* OverlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask mask = LayerMask::All()) const;

  /// Syncs every body and collider to its node's current transform (done before every step anyway).
  void SyncTransforms();

  std::size_t TouchingPairCount() const { return tracker_.PairCount(); }

  void PhysicsStep(World& world, float dt) override;

  // Used by Body2D and Collider2D as they come and go.
  void Add(Body2D& body);
  void Remove(Body2D& body);
  /// Moves the body to its node's pose if the node was moved since the last sync.
  void SyncBody(Body2D& body);
  /// Gives the body its new type without a gap in its pairs (see the .cpp).
  void Retype(Body2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  /// Rebuilds the collider's fixtures if its shape or its carrying body changed (always with `force`).
  void Sync(Collider2D& collider, bool force);
  std::uint64_t NextColliderId() { return ++next_collider_id_; }

 private:
  /// The nearest body on the collider's node or above that is in the simulation.
  Body2D* CarryingBody(const Collider2D& collider) const;
  void WriteBack(Body2D& body);
  void DestroyFixtures(Collider2D& collider);
  void CreateFixtures(Collider2D& collider, b2Body& carrier, const ShapeGeometry& local);
  void BuildFixtures(Collider2D& collider, b2Body& carrier, const ShapeGeometry& local);
  void CollectTouching(std::vector<ContactTracker::Touch>& out);
  /// The overlaps of the dynamic or kinematic bodies that our layer finds itself.
  void CollectOverlaps(BodyType type, std::vector<ContactTracker::Touch>& out);
  /// The fixtures of the query grids that overlap child `child` of `f` as the bodies stand now.
  std::vector<b2Fixture*> Overlapping(const b2Fixture& f, int child) const;
  std::vector<Collider2D*> Overlap(const b2Shape& shape, const b2Transform& where, LayerMask mask) const;
  /// Refits the query proxies of every fixture on `body` after it moved by `displacement`.
  void RefitQueryProxies(b2Body& body, Vec2 displacement);

  std::unique_ptr<b2World> b2_;
  std::unique_ptr<physics_detail::LayerGrids> query_grids_;
  std::unique_ptr<physics_detail::SightFan> sight_fan_;  // a cache of the queries: rebuilt by a query that needs it
  std::vector<Body2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  ContactTracker tracker_;
  std::uint64_t next_collider_id_ = 0;
  const World* world_ = nullptr;  // the world of the colliders, known from the first one added
};

/// The physics system of `world`, added on first use.
PhysicsSystem& Physics(World& world);

}  // namespace tw
