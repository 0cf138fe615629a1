#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/physics_fixture.hpp"

namespace tw::test {
namespace {

// A fixed layout, created in this order (the order overlap lists keep):
//   wallA  box 1 x 4 at (5, 0), layer 1        wallB  box 1 x 4 at (10, 0), layer 2
//   zoneC  trigger circle r 1 at (0, 5), layer 1
//   floorD edge from (-5, -3) to (5, -3), layer 3
//   triE   triangle (-6, -1) (-4, -1) (-5, 1), layer 2
class QueryLayout : public PhysicsFixture {
 public:
  QueryLayout() {
    StaticBox("wallA", {5, 0}, {1, 4}, 1);
    StaticBox("wallB", {10, 0}, {1, 4}, 2);
    Node* c = world.CreateNode("zoneC");
    c->SetPosition({0, 5});
    c->SetLayer(1);
    auto* circle = c->AddComponent<CircleCollider2D>();
    circle->SetRadius(1);
    circle->SetTrigger(true);
    Node* d = world.CreateNode("floorD");
    d->SetLayer(3);
    d->AddComponent<EdgeCollider2D>()->SetPoints({{-5, -3}, {5, -3}});
    Node* e = world.CreateNode("triE");
    e->SetPosition({-5, 0});
    e->SetLayer(2);
    e->AddComponent<PolygonCollider2D>()->SetPoints({{-1, -1}, {1, -1}, {0, 1}});
  }

  static std::string Name(const Collider2D* c) { return c ? c->GetNode().Name() : "none"; }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& list) {
    std::vector<std::string> out;
    for (auto* c : list) out.push_back(Name(c));
    return out;
  }
};

struct CastCase {
  const char* what;
  Vec2 origin;
  Vec2 direction;
  float distance;
  LayerMask mask;
  const char* hit;  // "none" for no hit
  float hit_distance;
  Vec2 normal;
};

TEST_F(QueryLayout, RayCastsMeetTheNearestColliderOfTheMask) {
  const float s5 = 1 / std::sqrt(5.0f);
  const CastCase cases[] = {
      {"right, every layer", {0, 0}, {1, 0}, 20, LayerMask::All(), "wallA", 4.5f, {-1, 0}},
      {"right, layer 2 only", {0, 0}, {1, 0}, 20, LayerMask::Of({2}), "wallB", 9.5f, {-1, 0}},
      {"right, layer 3 only", {0, 0}, {1, 0}, 20, LayerMask::Of({3}), "none", 0, {}},
      {"unnormalised direction", {0, 0}, {7, 0}, 20, LayerMask::All(), "wallA", 4.5f, {-1, 0}},
      {"too short", {0, 0}, {1, 0}, 4, LayerMask::All(), "none", 0, {}},
      {"up into the trigger", {0, 0}, {0, 1}, 10, LayerMask::All(), "zoneC", 4, {0, -1}},
      {"down onto the edge", {0, 0}, {0, -1}, 10, LayerMask::All(), "floorD", 3, {0, 1}},
      {"left onto the slanted side", {0, 0}, {-1, 0}, 10, LayerMask::All(), "triE", 4.5f, {2 * s5, s5}},
      {"zero direction", {0, 0}, {0, 0}, 10, LayerMask::All(), "none", 0, {}},
      {"starting inside wallA", {5, 0}, {1, 0}, 20, LayerMask::All(), "wallB", 4.5f, {-1, 0}},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = physics.RayCast(c.origin, c.direction, c.distance, c.mask);
    ASSERT_EQ(Name(hit ? hit->collider : nullptr), c.hit);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.hit_distance, 1e-4);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4);
    Vec2 expected_point = c.origin + c.direction.Normalized() * c.hit_distance;
    EXPECT_NEAR(hit->point.x, expected_point.x, 1e-4);
    EXPECT_NEAR(hit->point.y, expected_point.y, 1e-4);
  }
}

// Swept circles stop a radius early; the library keeps a skin of about 0.01 on polygons.
TEST_F(QueryLayout, CircleCastsSweepTheWholeCircle) {
  const CastCase cases[] = {
      {"right into wallA", {0, 0}, {1, 0}, 20, LayerMask::All(), "wallA", 4.0f, {-1, 0}},
      // A ray along y = 2.3 passes over wallA; the circle catches its top-left corner (4.5, 2).
      {"grazing wallA's corner", {0, 2.3f}, {1, 0}, 20, LayerMask::All(), "wallA", 4.1f, {-0.8f, 0.6f}},
      {"down onto the edge", {0, -2}, {0, -1}, 5, LayerMask::All(), "floorD", 0.5f, {0, 1}},
      {"overlapping the trigger at the start", {0, 3.6f}, {1, 0}, 20, LayerMask::All(), "zoneC", 0, {0, -1}},
      {"starting inside the trigger", {0, 4.8f}, {1, 0}, 20, LayerMask::All(), "zoneC", 0, {-1, 0}},
      {"layer 2 skips wallA", {0, 0}, {1, 0}, 20, LayerMask::Of({2}), "wallB", 9.0f, {-1, 0}},
      {"masked out entirely", {0, 0}, {1, 0}, 20, LayerMask::Of({3}), "none", 0, {}},
      {"zero direction", {0, 0}, {0, 0}, 20, LayerMask::All(), "none", 0, {}},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = physics.CircleCast(c.origin, 0.5f, c.direction, c.distance, c.mask);
    ASSERT_EQ(Name(hit ? hit->collider : nullptr), c.hit);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.hit_distance, 0.02);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 0.02);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 0.02);
  }
}

TEST_F(QueryLayout, OverlapsListCollidersInCreationOrder) {
  EXPECT_EQ(Names(physics.OverlapCircleAll({0, 0}, 10)),
            (std::vector<std::string>{"wallA", "wallB", "zoneC", "floorD", "triE"}));
  EXPECT_EQ(Names(physics.OverlapCircleAll({0, 0}, 10, LayerMask::Of({2}))),
            (std::vector<std::string>{"wallB", "triE"}));
  EXPECT_EQ(Name(physics.OverlapCircle({0, 0}, 10, LayerMask::Of({2, 3}))), "wallB");
  EXPECT_EQ(Name(physics.OverlapCircle({0, 0}, 1)), "none");
  EXPECT_EQ(Name(physics.OverlapCircle({0, 0}, 2.98f, LayerMask::Of({3}))), "none");  // 0.01 skin on edges
  EXPECT_EQ(Name(physics.OverlapCircle({0, 0}, 3.01f, LayerMask::Of({3}))), "floorD");

  EXPECT_EQ(Names(physics.OverlapBoxAll({7.5f, 0}, {6, 0.5f})), (std::vector<std::string>{"wallA", "wallB"}));
  EXPECT_EQ(Names(physics.OverlapBoxAll({7.5f, 0}, {6, 0.5f}, 90)), std::vector<std::string>{});
  EXPECT_EQ(Name(physics.OverlapBox({5, 3}, {2, 2.2f})), "wallA");
  EXPECT_EQ(Name(physics.OverlapBox({5, 3}, {2, 2.2f}, 0, LayerMask::Of({2}))), "none");
}

TEST_F(QueryLayout, DisabledAndDoomedCollidersLeaveQueriesAtOnce) {
  Node* a = world.FindByName("wallA");
  a->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Name(physics.RayCast({0, 0}, {1, 0}, 20)->collider), "wallB");
  a->GetComponent<BoxCollider2D>()->SetEnabled(true);
  EXPECT_EQ(Name(physics.RayCast({0, 0}, {1, 0}, 20)->collider), "wallA");
  world.Destroy(a);
  EXPECT_EQ(Name(physics.RayCast({0, 0}, {1, 0}, 20)->collider), "wallB");
}

TEST_F(QueryLayout, TransformMovesReachQueriesAtTheNextSync) {
  Node* a = world.FindByName("wallA");
  a->SetPosition({20, 0});
  EXPECT_EQ(Name(physics.RayCast({0, 0}, {1, 0}, 30)->collider), "wallA");  // not synced yet
  Steps(1);
  EXPECT_EQ(Name(physics.RayCast({0, 0}, {1, 0}, 30)->collider), "wallB");
  a->SetPosition({3, 0});
  physics.SyncTransforms();
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 30)->distance, 2.5f, 1e-4);
}

// Queries look only at the layers they ask for, so a collider is found under the layer it was last synced with
// and where its body last moved it.
TEST_F(QueryLayout, LayerChangesAndMovingBodiesReachQueriesAtTheNextSync) {
  world.FindByName("wallA")->SetLayer(3);
  EXPECT_FALSE(physics.RayCast({0, 0}, {1, 0}, 20, LayerMask::Of({1}))) << "no longer on layer 1";
  physics.SyncTransforms();
  EXPECT_EQ(Name(physics.RayCast({0, 0}, {1, 0}, 20, LayerMask::Of({3}))->collider), "wallA");

  Node* ball = world.CreateNode("ball");
  ball->SetPosition({0, -10});
  ball->SetLayer(4);
  auto* body = ball->AddComponent<Body2D>();
  body->SetGravityScale(0);
  body->SetVelocity({10, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  Steps(60);
  const Vec2 at = ball->Position();
  ASSERT_GT(at.x, 5);
  EXPECT_EQ(Name(physics.OverlapCircle(at, 0.1f, LayerMask::Of({4}))), "ball");
  EXPECT_EQ(Name(physics.OverlapCircle({0, -10}, 0.1f, LayerMask::Of({4}))), "none");
  body->SetPosition({-20, -10});
  const auto hit = physics.RayCast({-30, -10}, {1, 0}, 20, LayerMask::Of({4}));
  ASSERT_TRUE(hit) << "a teleported body is found at once";
  EXPECT_EQ(Name(hit->collider), "ball");
}

TEST_F(QueryLayout, ClosestPointAndBoundsFollowTheTransform) {
  auto* a = world.FindByName("wallA")->GetComponent<BoxCollider2D>();
  Vec2 p = a->ClosestPoint({0, 0});
  EXPECT_NEAR(p.x, 4.5f, 1e-5);
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_EQ(a->ClosestPoint({5, 1}), (Vec2{5, 1}));  // inside
  Vec2 edge = world.FindByName("floorD")->GetComponent<EdgeCollider2D>()->ClosestPoint({1, 0});
  EXPECT_NEAR(edge.x, 1, 1e-5);
  EXPECT_NEAR(edge.y, -3, 1e-5);

  Bounds2D tri = world.FindByName("triE")->GetComponent<PolygonCollider2D>()->Bounds();
  EXPECT_EQ(tri.min, (Vec2{-6, -1}));
  EXPECT_EQ(tri.max, (Vec2{-4, 1}));

  Node* c = world.FindByName("zoneC");
  c->SetLocalScale({2, 0.5f});  // the larger axis scales a circle
  Bounds2D zone = c->GetComponent<CircleCollider2D>()->Bounds();
  EXPECT_NEAR(zone.min.x, -2, 1e-5);
  EXPECT_NEAR(zone.max.y, 7, 1e-5);

  Node* turned = world.CreateNode("turned");
  turned->SetRotation(90);
  auto* box = turned->AddComponent<BoxCollider2D>();
  box->SetSize({4, 1});
  Bounds2D b = box->Bounds();
  EXPECT_NEAR(b.min.x, -0.5f, 1e-5);
  EXPECT_NEAR(b.max.y, 2, 1e-5);
}

// The yes-or-no casts must answer exactly as RayCast does, wherever the line starts and ends: from every point of
// a grid across the layout, towards targets outside every collider, inside one, on an edge's line and far off.
TEST_F(QueryLayout, BlockedLinesAgreeWithTheNearestHit) {
  const Vec2 targets[] = {{0, 0}, {5, 0}, {7.5f, 0.3f}, {0, -3}, {-5, 0}, {40, -25}};
  const LayerMask masks[] = {LayerMask::All(), LayerMask::Of({2}), LayerMask::Of({3}), LayerMask::Of({})};
  int blocked = 0, clear = 0;
  for (Vec2 to : targets)
    for (LayerMask mask : masks)
      for (float x = -12; x <= 16; x += 0.7f)
        for (float y = -9; y <= 9; y += 0.7f) {
          const Vec2 from{x, y};
          const bool expected = physics.RayCast(from, to - from, Vec2::Distance(from, to), mask).has_value();
          SCOPED_TRACE(testing::Message() << "from (" << x << ", " << y << ") to (" << to.x << ", " << to.y << ")");
          ASSERT_EQ(physics.RayBlocked(from, to - from, Vec2::Distance(from, to), mask), expected);
          ASSERT_EQ(physics.SightBlocked(from, to, mask), expected);
          (expected ? blocked : clear) += 1;
        }
  // The grid really crosses both outcomes.
  EXPECT_GT(blocked, 500);
  EXPECT_GT(clear, 500);
  EXPECT_FALSE(physics.SightBlocked({0, 0}, {0, 0}));
  EXPECT_FALSE(physics.RayBlocked({0, 0}, {1, 0}, 0));
  EXPECT_FALSE(physics.SightBlocked({0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}));
}

// Lines to one target share what they know of the colliders around it: that must follow the colliders.
TEST_F(QueryLayout, BlockedLinesFollowCollidersThatMoveComeAndGo) {
  const Vec2 target{0, 0};
  const Vec2 from{8, 0};  // wallA stands between
  ASSERT_TRUE(physics.SightBlocked(from, target));
  Node* a = world.FindByName("wallA");
  a->SetPosition({5, 10});
  Steps(1);
  EXPECT_FALSE(physics.SightBlocked(from, target));
  a->SetPosition({3, 0});
  Steps(1);
  EXPECT_TRUE(physics.SightBlocked(from, target));
  a->GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_FALSE(physics.SightBlocked(from, target));
  a->GetComponent<BoxCollider2D>()->SetEnabled(true);
  EXPECT_TRUE(physics.SightBlocked(from, target, LayerMask::Of({1})));
  a->SetLayer(3);
  Steps(1);
  EXPECT_FALSE(physics.SightBlocked(from, target, LayerMask::Of({1})));
  EXPECT_TRUE(physics.SightBlocked(from, target, LayerMask::Of({3})));
  Node* b = StaticBox("late", {-3, 0}, {1, 1}, 1);
  EXPECT_TRUE(physics.SightBlocked({-6, 0}, target, LayerMask::Of({1})));
  world.Destroy(b);
  EXPECT_FALSE(physics.SightBlocked({-6, 0}, target, LayerMask::Of({1})));
}

// A long line behind a wall is settled by what the lines to its target learnt of that wall: every change to the
// wall must be seen by the very next line, before any step, and a nudge too small to re-file it must count too.
TEST(SightLines, ALineSettledByAWallFollowsEveryChangeToIt) {
  struct Case {
    const char* what;
    std::function<void(World&, Node&)> change;
  };
  const Case cases[] = {
      {"node deactivated", [](World&, Node& wall) { wall.SetActive(false); }},
      {"parent deactivated",
       [](World& world, Node& wall) {
         Node* holder = world.CreateNode("holder");
         wall.SetParent(holder, true);
         holder->SetActive(false);
       }},
      {"collider disabled", [](World&, Node& wall) { wall.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
      {"destroy requested", [](World& world, Node& wall) { world.Destroy(&wall); }},
      {"layer changed", [](World&, Node& wall) { wall.SetLayer(3); }},
      {"moved less than its box's margin",
       [](World& world, Node& wall) {
         wall.SetPosition(wall.Position() + Vec2{0, -0.09f});
         Physics(world).SyncTransforms();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    PhysicsSystem& physics = Physics(world);
    Node* wall = world.CreateNode("wall");
    wall->SetPosition({5, 0});
    wall->SetLayer(1);
    wall->AddComponent<BoxCollider2D>()->SetSize({1, 4});
    world.Step(1.0 / 60);
    // It passes 0.09 above the wall's top-left corner once the wall is 0.09 lower, and crosses the wall before.
    const Vec2 target{0, 0}, from{8, 3.4f};
    ASSERT_TRUE(physics.SightBlocked(from, target, LayerMask::Of({1})));
    c.change(world, *wall);
    EXPECT_FALSE(physics.SightBlocked(from, target, LayerMask::Of({1})));
    EXPECT_EQ(physics.SightBlocked(from, target, LayerMask::Of({1})),
              physics.RayBlocked(from, target - from, Vec2::Distance(from, target), LayerMask::Of({1})));
  }
}

// A collider that did not move is passed over by the sync; one whose node or any parent moved, turned, grew or
// changed hands must be found where it now is after the next step. Every parent here has been placed once, so
// moving the box under another parent leaves the sum of the transform versions up its line the same.
TEST(QueriesFollowMovedParents, AColliderIsFoundWhereItsParentsPutIt) {
  struct Tree {
    Node *root, *parent, *other, *box;
  };
  struct Case {
    const char* what;
    std::function<void(const Tree&)> change;
    Vec2 now, gone;
  };
  const Case cases[] = {
      {"parent moved",
       [](const Tree& t) {
         t.parent->SetPosition({5, 0});
       },
       {7, 0},
       {2, 0}},
      {"root moved",
       [](const Tree& t) {
         t.root->SetPosition({0, -6});
       },
       {2, -6},
       {2, 0}},
      {"parent turned", [](const Tree& t) { t.parent->SetRotation(90); }, {0, 2}, {2, 0}},
      {"parent grown",
       [](const Tree& t) {
         t.parent->SetLocalScale({2, 2});
       },
       {4.6f, 0},
       {2, 0}},
      {"moved to another parent", [](const Tree& t) { t.box->SetParent(t.other, false); }, {12, 0}, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world;
    PhysicsSystem& physics = Physics(world);
    Tree t{world.CreateNode("root"), nullptr, world.CreateNode("other"), nullptr};
    t.root->SetPosition({0, 0});
    t.parent = world.CreateNode("parent", t.root);
    t.parent->SetPosition({0, 0});
    t.other->SetPosition({10, 0});
    t.box = world.CreateNode("box", t.parent);
    t.box->SetLocalPosition({2, 0});
    auto* collider = t.box->AddComponent<BoxCollider2D>();
    collider->SetSize({1, 1});
    const double step = world.GetTime().fixed_delta;
    world.Step(step);
    ASSERT_EQ(physics.OverlapCircle({2, 0}, 0.1f), collider);
    world.Step(step);  // a step with nothing moved
    c.change(t);
    world.Step(step);
    EXPECT_EQ(physics.OverlapCircle(c.now, 0.1f), collider);
    EXPECT_EQ(physics.OverlapCircle(c.gone, 0.1f), nullptr);
  }
}

TEST_F(PhysicsFixture, ShapesThatCannotBeBuiltAreReportedAndLeftOut) {
  Node* n = world.CreateNode("flat");
  n->AddComponent<BoxCollider2D>()->SetSize({0, 2});
  Node* line = world.CreateNode("line");
  line->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 1}, {2, 2}});
  EXPECT_TRUE(log.Contains("BoxCollider2D on 'flat'"));
  EXPECT_TRUE(log.Contains("PolygonCollider2D on 'line'"));
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 5), nullptr);
  // Fixed later, it takes part again.
  n->GetComponent<BoxCollider2D>()->SetSize({1, 2});
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 5), n->GetComponent<BoxCollider2D>());
}

// A game fault that yields NaN must not reach the library, which stops the program on it.
TEST_F(PhysicsFixture, PosesAndQueriesThatAreNotNumbersAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Node* ball = Ball("ball", {nan, 0}, 0.25f, {10, 0});
  EXPECT_TRUE(log.Contains("Body2D on 'ball'"));
  EXPECT_EQ(ball->Position(), (Vec2{0, 0}));  // put back where its body was
  Node* zone = StaticBox("zone", {3, 0}, {1, 1});
  auto* box = zone->GetComponent<BoxCollider2D>();
  Steps(1);
  ball->SetPosition({nan, nan});
  zone->SetPosition({3, nan});
  Steps(1);
  EXPECT_NEAR(ball->Position().x, 0.4f, 1e-4);  // the faulty write was undone before the step
  EXPECT_TRUE(log.Contains("BoxCollider2D on 'zone'"));
  EXPECT_EQ(physics.OverlapCircle({3, 0}, 1), nullptr);  // no shape while its pose is not a number
  zone->SetPosition({3, 0});
  Steps(1);
  EXPECT_EQ(physics.OverlapCircle({3, 0}, 1), box);

  EXPECT_FALSE(physics.RayCast({0, 0}, {nan, 1}, 5));
  EXPECT_FALSE(physics.CircleCast({0, 0}, 0.1f, {1, nan}, 5));
  EXPECT_FALSE(physics.CircleCast({0, 0}, std::numeric_limits<float>::infinity(), {1, 0}, 5));
  EXPECT_TRUE(physics.OverlapCircleAll({3, 0}, std::numeric_limits<float>::infinity()).empty());
  EXPECT_TRUE(physics.OverlapBoxAll({3, 0}, {1, 1}, nan).empty());
}

// A sliver whose corners lie closer than the library welds them must not turn into some other shape: Box2D
// replaces a polygon it cannot build with a 2 x 2 box.
TEST_F(PhysicsFixture, ASliverTooThinToBuildIsReportedNotReplaced) {
  Node* sliver = StaticBox("sliver", {0, 0}, {1, 0.002f});
  EXPECT_TRUE(log.Contains("BoxCollider2D on 'sliver'"));
  EXPECT_EQ(physics.OverlapCircle({0, 0.9f}, 0.05f), nullptr);
  sliver->GetComponent<BoxCollider2D>()->SetSize({1, 0.1f});
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.05f), sliver->GetComponent<BoxCollider2D>());
  EXPECT_EQ(physics.OverlapCircle({0, 0.9f}, 0.05f), nullptr);
}

}  // namespace
}  // namespace tw::test
