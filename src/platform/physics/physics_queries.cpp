// The query half of PhysicsSystem: casts and overlaps against the fixtures of the last sync.

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "platform/core/prefetch.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box2d_math.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/layer_grids.hpp"
#include "platform/physics/physics_system.hpp"
#include "platform/physics/sight_fan.hpp"

namespace tw {
namespace {

using physics_detail::CellGrid;
using physics_detail::FromB2;
using physics_detail::LayerGrids;
using physics_detail::ToB2;

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// A pending destroy or a deactivation in progress takes a collider out of every query at once.
bool Eligible(const Collider2D* c, LayerMask mask) { return c && mask.Contains(c->Layer()) && c->IsRunning(); }

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Nearer wins; at equal distance the older collider, so ties do not depend on the order of the grids' cells.
bool Better(const RayHit2D& candidate, const std::optional<RayHit2D>& best) {
  if (!best) return true;
  if (candidate.distance != best->distance) return candidate.distance < best->distance;
  return candidate.collider->Id() < best->collider->Id();
}

// The fixtures of the mask's layers whose boxes overlap `box`, each still to be shape-tested. The layer and the
// running state are judged first, so nothing outside the query costs a shape test. The candidates' fixtures,
// colliders, nodes, bodies and shapes lie apart on the heap: they are asked for in waves, all of one kind at once,
// so a query among thousands of fish waits for a few fetches instead of a chain of them per candidate.
std::vector<b2Fixture*> Candidates(const LayerGrids& grids, const b2AABB& box, LayerMask mask) {
  struct Gather {
    bool QueryCallback(int proxy) {
      b2Fixture* f = LayerGrids::FixtureOf(*grid, proxy);
      Prefetch(f);
      found.push_back(f);
      return true;
    }
    const CellGrid* grid;
    std::vector<b2Fixture*> found;
  } gather{nullptr, {}};
  grids.ForEach(mask, [&](const CellGrid& grid) {
    gather.grid = &grid;
    grid.Query(&gather, box);
  });
  std::vector<b2Fixture*>& found = gather.found;
  for (b2Fixture* f : found) Prefetch(ColliderOf(f));
  for (b2Fixture* f : found) {
    Prefetch(f->GetBody());
    Prefetch(f->GetShape());
    if (const Collider2D* c = ColliderOf(f)) Prefetch(&c->GetNode());
  }
  std::erase_if(found, [mask](b2Fixture* f) { return !Eligible(ColliderOf(f), mask); });
  return std::move(found);
}

std::vector<Collider2D*> SortedUnique(std::vector<Collider2D*> list) {
  std::sort(list.begin(), list.end(), [](Collider2D* a, Collider2D* b) { return a->Id() < b->Id(); });
  list.erase(std::unique(list.begin(), list.end()), list.end());
  return list;
}

}  // namespace

std::optional<RayHit2D> PhysicsSystem::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  Vec2 dir = direction.Normalized();
  if (dir == Vec2{} || !Finite(dir) || !(distance > 0) || !Finite(origin)) return std::nullopt;
  distance = std::min(distance, kMaxCastDistance);

  struct Closest {
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
      b2Fixture* f = LayerGrids::FixtureOf(*grid, proxy);
      Collider2D* c = ColliderOf(f);
      if (!Eligible(c, mask)) return input.maxFraction;  // skip it, keep the ray as it is
      b2RayCastOutput out;
      if (!f->RayCast(&out, input, 0)) return input.maxFraction;
      RayHit2D hit{c, origin + dir * (out.fraction * length), FromB2(out.normal), out.fraction * length, out.fraction};
      if (Better(hit, best)) best = hit;
      return out.fraction;  // from now on only nearer (or equally near) fixtures report
    }
    const CellGrid* grid;
    LayerMask mask;
    Vec2 origin, dir;
    float length;
    std::optional<RayHit2D> best{};
  } closest{nullptr, mask, origin, dir, distance};
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + dir * distance);
  query_grids_->ForEach(mask, [&](const CellGrid& grid) {
    closest.grid = &grid;
    // A later layer need look no farther than the nearest hit so far.
    input.maxFraction = closest.best ? closest.best->fraction : 1.0f;
    grid.RayCast(&closest, input);
  });
  return closest.best;
}

bool PhysicsSystem::RayBlocked(Vec2 origin, Vec2 direction, float distance, LayerMask mask) const {
  Vec2 dir = direction.Normalized();
  if (dir == Vec2{} || !Finite(dir) || !(distance > 0) || !Finite(origin)) return false;
  distance = std::min(distance, kMaxCastDistance);

  struct Any {
    float RayCastCallback(const b2RayCastInput& input, int proxy) {
      b2Fixture* f = LayerGrids::FixtureOf(*grid, proxy);
      if (!Eligible(ColliderOf(f), mask)) return input.maxFraction;
      b2RayCastOutput out;
      if (!f->RayCast(&out, input, 0)) return input.maxFraction;
      blocked = true;
      return 0;  // the walk ends here: which collider, or how near, does not matter
    }
    const CellGrid* grid;
    LayerMask mask;
    bool blocked = false;
  } any{nullptr, mask};
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + dir * distance);
  input.maxFraction = 1.0f;
  query_grids_->ForEach(mask, [&](const CellGrid& grid) {
    if (any.blocked) return;
    any.grid = &grid;
    grid.RayCast(&any, input);
  });
  return any.blocked;
}

bool PhysicsSystem::SightBlocked(Vec2 from, Vec2 to, LayerMask mask) const {
  const Vec2 dir = (to - from).Normalized();
  const float distance = Vec2::Distance(from, to);
  if (dir == Vec2{} || !Finite(dir) || !(distance > 0) || !Finite(from) || !Finite(to)) return false;
  if (distance > kMaxCastDistance) return RayBlocked(from, to - from, distance, mask);
  const physics_detail::SightFan::Stamp stamp{to, mask, world_ ? world_->RunningVersion() : 0};
  if (!sight_fan_->Fits(stamp, *query_grids_))
    sight_fan_->Build(stamp, *query_grids_, [mask](b2Fixture* f) { return Eligible(ColliderOf(f), mask); });
  // The very line RayBlocked casts, tested against the fan's candidates instead of a walk of the grid.
  b2RayCastInput input;
  input.p1 = ToB2(from);
  input.p2 = ToB2(from + dir * distance);
  input.maxFraction = 1.0f;
  // The fan holds only colliders that take part in queries: the shape test alone decides.
  return sight_fan_->AnyOnLine(from, [&](b2Fixture* f) {
    b2RayCastOutput out;
    return f->RayCast(&out, input, 0);
  });
}

std::optional<RayHit2D> PhysicsSystem::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                  LayerMask mask) const {
  if (!(radius > 0)) return RayCast(origin, direction, distance, mask);
  Vec2 dir = direction.Normalized();
  if (dir == Vec2{} || !Finite(dir) || !(distance > 0) || !Finite(origin) || !std::isfinite(radius))
    return std::nullopt;
  distance = std::min(distance, kMaxCastDistance);
  Vec2 end = origin + dir * distance;

  b2AABB sweep;
  sweep.lowerBound = ToB2(Vec2{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius});
  sweep.upperBound = ToB2(Vec2{std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius});

  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at(ToB2(origin), b2Rot(0));
  std::optional<RayHit2D> best;
  for (b2Fixture* f : Candidates(*query_grids_, sweep, mask)) {
    Collider2D* c = ColliderOf(f);
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      RayHit2D hit;
      hit.collider = c;
      if (b2TestOverlap(&circle, 0, f->GetShape(), child, at, xf)) {
        hit.point = c->ClosestPoint(origin);
        hit.normal = (origin - hit.point).Normalized();
        if (hit.normal == Vec2{}) hit.normal = -dir;
      } else {
        b2ShapeCastInput in;
        in.proxyA.Set(f->GetShape(), child);
        in.transformA = xf;
        in.proxyB.Set(&circle, 0);
        in.transformB = at;
        in.translationB = ToB2(dir * distance);
        b2ShapeCastOutput out;
        if (!b2ShapeCast(&out, &in)) continue;
        hit.point = FromB2(out.point);
        hit.normal = FromB2(out.normal);
        if (Vec2::Dot(hit.normal, dir) > 0) hit.normal = -hit.normal;  // always facing the caster
        hit.fraction = out.lambda;
        hit.distance = out.lambda * distance;
      }
      if (Better(hit, best)) best = hit;
    }
  }
  return best;
}

std::vector<Collider2D*> PhysicsSystem::Overlap(const b2Shape& shape, const b2Transform& where, LayerMask mask) const {
  b2AABB box;
  shape.ComputeAABB(&box, where, 0);
  std::vector<Collider2D*> out;
  for (b2Fixture* f : Candidates(*query_grids_, box, mask)) {
    Collider2D* c = ColliderOf(f);
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&shape, 0, f->GetShape(), child, where, f->GetBody()->GetTransform())) {
        out.push_back(c);
        break;
      }
  }
  return SortedUnique(std::move(out));
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) const {
  if (!(radius > 0) || !std::isfinite(radius) || !Finite(center)) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  return Overlap(circle, b2Transform(ToB2(center), b2Rot(0)), mask);
}

Collider2D* PhysicsSystem::OverlapCircle(Vec2 center, float radius, LayerMask mask) const {
  auto all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsSystem::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask) const {
  if (!(size.x > 0) || !(size.y > 0) || !Finite(size) || !Finite(center) || !std::isfinite(degrees)) return {};
  b2PolygonShape box;
  box.SetAsBox(size.x * 0.5f, size.y * 0.5f);
  return Overlap(box, b2Transform(ToB2(center), b2Rot(degrees * kDegToRad)), mask);
}

Collider2D* PhysicsSystem::OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask mask) const {
  auto all = OverlapBoxAll(center, size, degrees, mask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace tw
