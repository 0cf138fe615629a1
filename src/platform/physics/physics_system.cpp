#include "platform/physics/physics_system.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/prefetch.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/body2d.hpp"
#include "platform/physics/box2d_math.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/layer_grids.hpp"
#include "platform/physics/sight_fan.hpp"

namespace tw {
namespace {

using physics_detail::CellGrid;
using physics_detail::FromB2;
using physics_detail::LayerGrids;
using physics_detail::ToB2;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A collider carried by a moving body is re-expressed in the body's frame every step; rounding moves it by far
// less than this, a real change of shape or offset by far more.
constexpr float kShapeTolerance = 1e-4f;
constexpr float kDensity = 1.0f;
constexpr float kFriction = 0.4f;

b2BodyType ToB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic: return b2_dynamicBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
  }
  return b2_dynamicBody;
}

// Box2D stops the program on a position that is not a number; such a pose from a game fault is refused here.
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool FinitePose(const Node& n) { return Finite(n.Position()) && std::isfinite(n.Rotation()); }
bool FiniteShape(const ShapeGeometry& g) {
  return Finite(g.center) && std::isfinite(g.radius) && std::all_of(g.points.begin(), g.points.end(), Finite);
}
void ReportPose(std::string_view type, const Node& n, std::string_view outcome) {
  Log::Error(std::string(type) + " on '" + n.Name() + "': its position or rotation is not a finite number; " +
             std::string(outcome));
}

// Box2D welds polygon corners closer than half its linear slop and stops (or, without its checks, builds a
// 2 x 2 box instead) when fewer than three are left: such a sliver is refused here, with a reason.
bool CornersApart(const Collider2D& c, const ShapeGeometry& local) {
  if (local.kind != ShapeGeometry::Kind::Polygon) return true;
  constexpr float kWeld = 0.5f * b2_linearSlop;
  std::vector<Vec2> kept;
  for (Vec2 p : local.points)
    if (std::none_of(kept.begin(), kept.end(), [&](Vec2 q) { return (p - q).SqrLength() < kWeld * kWeld; }))
      kept.push_back(p);
  if (kept.size() >= 3) return true;
  Log::Error(std::string(c.TypeName()) + " on '" + c.GetNode().Name() + "': its corners lie closer together than " +
             std::to_string(kWeld) + "; it has no shape");
  return false;
}

}  // namespace

Body2D* PhysicsSystem::CarryingBody(const Collider2D& c) const {
  // Every collider asks at every sync, and bodies are few: a node's components are searched only when one of the
  // bodies lives on it.
  for (const Node* n = &c.GetNode(); n; n = n->Parent()) {
    if (std::none_of(bodies_.begin(), bodies_.end(), [n](const Body2D* b) { return &b->GetNode() == n; })) continue;
    for (Body2D* b : n->GetComponents<Body2D>())
      if (b->body_) return b;
  }
  return nullptr;
}

PhysicsSystem::PhysicsSystem()
    : b2_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      query_grids_(std::make_unique<physics_detail::LayerGrids>()),
      sight_fan_(std::make_unique<physics_detail::SightFan>()) {
  // Sleeping bodies would stop reporting their resting contacts and miss static colliders that the game moves
  // onto them; the game has few bodies, so they all stay awake.
  b2_->SetAllowSleeping(false);
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& Physics(World& world) { return world.EnsureSystem<PhysicsSystem>(); }

Vec2 PhysicsSystem::Gravity() const { return FromB2(b2_->GetGravity()); }
void PhysicsSystem::SetGravity(Vec2 gravity) { b2_->SetGravity(ToB2(gravity)); }

// ---------------------------------------------------------------------------------------------------------------
// Bodies

void PhysicsSystem::Add(Body2D& body) {
  if (body.body_) return;
  Node& node = body.GetNode();
  if (!FinitePose(node)) {
    ReportPose(body.TypeName(), node, "it is put back where its body was");
    node.SetPosition(body.synced_position_);
    node.SetRotation(body.synced_rotation_);
  }
  b2BodyDef def;
  def.type = ToB2(body.type_);
  def.position = ToB2(node.Position());
  def.angle = node.Rotation() * kDegToRad;
  def.linearVelocity = ToB2(body.velocity_);
  def.angularVelocity = body.angular_velocity_ * kDegToRad;
  def.gravityScale = body.gravity_scale_;
  def.fixedRotation = body.freeze_rotation_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
  body.body_ = b2_->CreateBody(&def);
  body.synced_position_ = node.Position();
  body.synced_rotation_ = node.Rotation();
  bodies_.push_back(&body);
  // Colliders below now ride on this body.
  for (Collider2D* c : node.GetComponentsInChildren<Collider2D>(true))
    if (c->registered_) Sync(*c, false);
}

void PhysicsSystem::Remove(Body2D& body) {
  if (!body.body_) return;
  // Kept so that the body starts again where it left off when it is enabled again.
  body.velocity_ = FromB2(body.body_->GetLinearVelocity());
  body.angular_velocity_ = body.body_->GetAngularVelocity() * kRadToDeg;
  std::vector<Collider2D*> riders;
  for (Collider2D* c : colliders_)
    if (c->owner_ == &body) {
      DestroyFixtures(*c);
      c->owner_ = nullptr;
      c->built_valid_ = false;
      riders.push_back(c);
    }
  b2_->DestroyBody(body.body_);
  body.body_ = nullptr;
  std::erase(bodies_, &body);
  // Riders that stay in the simulation move to the next body up, or become static colliders.
  for (Collider2D* c : riders)
    if (c->IsRunning()) Sync(*c, true);
}

void PhysicsSystem::Retype(Body2D& body) {
  if (!body.body_) return;
  // The library drops a body's contacts when its type changes and would find them again only after the next
  // step, so a pair that never stopped touching would end and begin again. New fixtures make the next step
  // look for contacts before it collides.
  body.body_->SetType(ToB2(body.type_));
  for (Collider2D* c : colliders_)
    if (c->owner_ == &body) Sync(*c, true);
}

void PhysicsSystem::SyncBody(Body2D& body) {
  if (!body.body_) return;
  Node& node = body.GetNode();
  if (!FinitePose(node)) {
    ReportPose(body.TypeName(), node, "it is put back where its body is");
    node.SetPosition(body.synced_position_);
    node.SetRotation(body.synced_rotation_);
  }
  Vec2 pos = node.Position();
  float rot = node.Rotation();
  if (pos == body.synced_position_ && rot == body.synced_rotation_) return;
  body.body_->SetTransform(ToB2(pos), rot * kDegToRad);
  RefitQueryProxies(*body.body_, pos - body.synced_position_);
  body.synced_position_ = pos;
  body.synced_rotation_ = rot;
}

void PhysicsSystem::WriteBack(Body2D& body) {
  if (!body.body_ || body.type_ == BodyType::Static) return;
  Node& node = body.GetNode();
  node.SetPosition(FromB2(body.body_->GetPosition()));
  node.SetRotation(body.body_->GetAngle() * kRadToDeg);
  // Read back rather than kept as written: the next sync compares against what the node reports.
  body.synced_position_ = node.Position();
  body.synced_rotation_ = node.Rotation();
}

// ---------------------------------------------------------------------------------------------------------------
// Colliders

void PhysicsSystem::Add(Collider2D& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  world_ = &collider.GetWorld();
  colliders_.push_back(&collider);
  Sync(collider, true);
}

void PhysicsSystem::Remove(Collider2D& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  DestroyFixtures(collider);
  if (collider.own_body_) {
    b2_->DestroyBody(collider.own_body_);
    collider.own_body_ = nullptr;
  }
  collider.owner_ = nullptr;
  collider.built_valid_ = false;
  std::erase(colliders_, &collider);
  tracker_.EndAll(collider.GetWorld(), collider);
}

void PhysicsSystem::DestroyFixtures(Collider2D& collider) {
  for (int proxy : collider.query_proxies_) query_grids_->Erase(collider.query_layer_, proxy);
  collider.query_proxies_.clear();
  for (b2Fixture* f : collider.fixtures_) f->GetBody()->DestroyFixture(f);
  collider.fixtures_.clear();
}

void PhysicsSystem::RefitQueryProxies(b2Body& body, Vec2 displacement) {
  for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (!c) continue;
    for (std::size_t i = 0; i < c->fixtures_.size(); ++i)
      if (c->fixtures_[i] == f) query_grids_->Refit(c->query_layer_, c->query_proxies_[i], ToB2(displacement));
  }
}

void PhysicsSystem::Sync(Collider2D& c, bool force) {
  if (!c.registered_) return;
  Body2D* owner = CarryingBody(c);
  // Most colliders stand still (rocks, walls, chests): one walk up the node's parents tells that nothing moved,
  // without working out the shape again.
  std::uint64_t versions = 0;
  for (const Node* n = &c.GetNode(); n; n = n->Parent()) versions += n->TransformVersion();
  const std::uint64_t running = c.GetWorld().RunningVersion();
  if (!force && c.built_valid_ && owner == c.owner_ && versions == c.synced_versions_ && running == c.synced_running_ &&
      c.trigger_ == c.synced_trigger_ && c.query_layer_ == c.Layer())
    return;
  c.synced_versions_ = versions;
  c.synced_running_ = running;
  c.synced_trigger_ = c.trigger_;
  b2Body* carrier = nullptr;
  if (owner) {
    if (c.own_body_) {
      DestroyFixtures(c);
      b2_->DestroyBody(c.own_body_);
      c.own_body_ = nullptr;
      force = true;
    }
    carrier = owner->body_;
  } else {
    const Node& node = c.GetNode();
    // A pose that is not finite leaves the static body where it was; the shape below is refused with a reason.
    bool finite = FinitePose(node);
    Vec2 pos = finite ? node.Position() : c.synced_position_;
    float rot = finite ? node.Rotation() : c.synced_rotation_;
    if (!c.own_body_) {
      DestroyFixtures(c);  // they were on a body that no longer carries this collider
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToB2(pos);
      def.angle = rot * kDegToRad;
      def.enabled = !c.trigger_;
      c.own_body_ = b2_->CreateBody(&def);
      force = true;
    } else if (pos != c.synced_position_ || rot != c.synced_rotation_) {
      c.own_body_->SetTransform(ToB2(pos), rot * kDegToRad);
      RefitQueryProxies(*c.own_body_, pos - c.synced_position_);
    }
    // A trigger without a body is met only by bodies, and our layer finds those overlaps in its own grids: out of
    // the library's broad phase, a fish that moves every frame costs the library nothing (see CollectOverlaps).
    // Read at every sync, so a collider made a trigger, or solid again, has its place before the next step.
    if (c.own_body_->IsEnabled() == c.trigger_) c.own_body_->SetEnabled(!c.trigger_);
    c.synced_position_ = pos;
    c.synced_rotation_ = rot;
    carrier = c.own_body_;
  }
  if (owner != c.owner_) {
    DestroyFixtures(c);
    force = true;
  }
  c.owner_ = owner;

  ShapeGeometry local = c.WorldGeometry().ToFrame(FromB2(carrier->GetPosition()), carrier->GetAngle() * kRadToDeg);
  bool finite = FiniteShape(local);
  // Queries find a collider under the layer its proxies were filed with.
  if (c.query_layer_ != c.Layer()) force = true;
  if (finite && !force && c.built_valid_ && local.NearlyEquals(c.built_, kShapeTolerance)) return;
  DestroyFixtures(c);
  c.built_valid_ = true;
  if (!finite) ReportPose(c.TypeName(), c.GetNode(), "it has no shape until it is");
  bool valid = finite && local.kind != ShapeGeometry::Kind::None && c.Validate(local) && CornersApart(c, local);
  c.built_ = std::move(local);
  if (valid) CreateFixtures(c, *carrier, c.built_);
}

void PhysicsSystem::CreateFixtures(Collider2D& c, b2Body& carrier, const ShapeGeometry& local) {
  BuildFixtures(c, carrier, local);
  c.query_layer_ = c.Layer();
  for (b2Fixture* f : c.fixtures_) c.query_proxies_.push_back(query_grids_->Insert(c.query_layer_, f));
}

void PhysicsSystem::BuildFixtures(Collider2D& c, b2Body& carrier, const ShapeGeometry& local) {
  b2FixtureDef def;
  def.density = kDensity;
  def.friction = kFriction;
  def.isSensor = c.trigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  switch (local.kind) {
    case ShapeGeometry::Kind::None: break;
    case ShapeGeometry::Kind::Circle: {
      b2CircleShape shape;
      shape.m_p = ToB2(local.center);
      shape.m_radius = local.radius;
      def.shape = &shape;
      c.fixtures_.push_back(carrier.CreateFixture(&def));
      break;
    }
    case ShapeGeometry::Kind::Polygon: {
      b2Vec2 points[b2_maxPolygonVertices];
      int count = static_cast<int>(std::min<std::size_t>(local.points.size(), b2_maxPolygonVertices));
      for (int i = 0; i < count; ++i) points[i] = ToB2(local.points[static_cast<std::size_t>(i)]);
      b2PolygonShape shape;
      shape.Set(points, count);
      def.shape = &shape;
      c.fixtures_.push_back(carrier.CreateFixture(&def));
      break;
    }
    case ShapeGeometry::Kind::Chain:
      // One two-sided segment per pair of points; points closer than the solver's slop add no segment.
      for (std::size_t i = 0; i + 1 < local.points.size(); ++i) {
        Vec2 a = local.points[i], b = local.points[i + 1];
        if ((b - a).SqrLength() <= b2_linearSlop * b2_linearSlop) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(ToB2(a), ToB2(b));
        def.shape = &shape;
        c.fixtures_.push_back(carrier.CreateFixture(&def));
      }
      break;
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Steps

void PhysicsSystem::SyncTransforms() {
  for (Body2D* b : bodies_) SyncBody(*b);
  WalkAhead(
      colliders_, [](std::size_t) { return true; }, [&](std::size_t i) { Sync(*colliders_[i], false); });
}

void PhysicsSystem::PhysicsStep(World& world, float dt) {
  SyncTransforms();
  // The library would measure a dynamic body's overlap with a trigger at the start of the step, from these poses.
  std::vector<ContactTracker::Touch> touching;
  CollectOverlaps(BodyType::Dynamic, touching);
  b2_->Step(dt, kVelocityIterations, kPositionIterations);
  for (Body2D* b : bodies_) {
    WriteBack(*b);
    if (b->type_ != BodyType::Static) RefitQueryProxies(*b->body_, FromB2(b->body_->GetLinearVelocity()) * dt);
  }
  CollectTouching(touching);
  CollectOverlaps(BodyType::Kinematic, touching);
  tracker_.Update(world, std::move(touching));
}

void PhysicsSystem::CollectTouching(std::vector<ContactTracker::Touch>& out) {
  for (b2Contact* c = b2_->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
    if (!a || !b || a == b) continue;
    // A collider whose node is being destroyed is out of the game already: its pairs end now.
    if (!a->IsRunning() || !b->IsRunning()) continue;
    ContactTracker::Touch t;
    t.a = a;
    t.b = b;
    t.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    if (!t.trigger) {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      int points = c->GetManifold()->pointCount;
      t.normal = FromB2(wm.normal);
      t.point = points == 2 ? (FromB2(wm.points[0]) + FromB2(wm.points[1])) * 0.5f : FromB2(wm.points[0]);
    }
    out.push_back(t);
  }
}

std::vector<b2Fixture*> PhysicsSystem::Overlapping(const b2Fixture& f, int child) const {
  b2AABB box;
  f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), child);
  struct Gather {
    bool QueryCallback(int proxy) {
      b2Fixture* g = LayerGrids::FixtureOf(*grid, proxy);
      for (int other_child = 0; other_child < g->GetShape()->GetChildCount(); ++other_child)
        if (b2TestOverlap(self->GetShape(), child, g->GetShape(), other_child, self->GetBody()->GetTransform(),
                          g->GetBody()->GetTransform())) {
          found.push_back(g);
          break;
        }
      return true;
    }
    const b2Fixture* self;
    int child;
    const CellGrid* grid = nullptr;
    std::vector<b2Fixture*> found;
  } gather{&f, child, nullptr, {}};
  query_grids_->ForEachGrid([&](const CellGrid& grid) {
    gather.grid = &grid;
    grid.Query(&gather, box);
  });
  return std::move(gather.found);
}

void PhysicsSystem::CollectOverlaps(BodyType type, std::vector<ContactTracker::Touch>& out) {
  // The pairs the library does not make. It makes no contacts between two bodies of which none is dynamic, yet a
  // kinematic collider that enters a trigger (or a kinematic trigger that sweeps over a static collider) is in
  // it; and it never sees the triggers without a body, which a dynamic body still meets. Solid pairs of two
  // bodies that are not dynamic stay apart, as in the library.
  const bool kinematic = type == BodyType::Kinematic;
  auto collider_of = [](b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); };
  // Only game bodies can move: the static bodies of the many colliders without one are not walked.
  for (Body2D* game_body : bodies_) {
    b2Body* body = game_body->body_;
    if (!body || game_body->type_ != type) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* a = collider_of(f);
      if (!a || !a->IsRunning()) continue;
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        for (b2Fixture* g : Overlapping(*f, child)) {
          b2Body* other = g->GetBody();
          if (kinematic) {
            if (other == body || other->GetType() == b2_dynamicBody || (!f->IsSensor() && !g->IsSensor())) continue;
          } else if (other->IsEnabled()) {
            continue;  // the library's own contact
          }
          // Two kinematic bodies would each find the other: the pair is reported from its older collider.
          Collider2D* b = collider_of(g);
          if (!b || b == a || !b->IsRunning()) continue;
          if (other->GetType() == b2_kinematicBody && b->Id() < a->Id()) continue;
          ContactTracker::Touch t;
          t.a = a;
          t.b = b;
          t.trigger = true;
          out.push_back(t);
        }
      }
    }
  }
}

}  // namespace tw
