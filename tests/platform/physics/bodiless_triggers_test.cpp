#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/physics_fixture.hpp"

namespace tw::test {
namespace {

// A trigger without a body that the game moves itself (a fish), and the partners it may meet.
class MovedTrigger : public PhysicsFixture {
 public:
  static constexpr float kRadius = 0.4f;
  static constexpr Vec2 kAway{-3, 0};

  Node* Fish(int layer = 0) {
    Node* n = world.CreateNode("fish");
    n->SetPosition(kAway);
    n->SetLayer(layer);
    auto* circle = n->AddComponent<CircleCollider2D>();
    circle->SetRadius(kRadius);
    circle->SetTrigger(true);
    return n;
  }
  Node* Hook(BodyType type, bool trigger) {
    Node* n = Ball("hook", {0, 0}, 0.3f);
    n->GetComponent<Body2D>()->SetType(type);
    n->GetComponent<CircleCollider2D>()->SetTrigger(trigger);
    return n;
  }
};

struct MeetCase {
  std::string name;
  std::function<Node*(MovedTrigger&)> partner;
  int fish_layer;
  std::vector<std::string> fish;
  std::vector<std::string> hook;
};

class MeetTable : public MovedTrigger, public ::testing::WithParamInterface<MeetCase> {};

// The fish swims onto the partner after step 2, drifts a little every step while over it, and leaves after step
// 5: it touches during steps 3 to 5 whatever kind of body meets it, as a trigger on a static body always did.
TEST_P(MeetTable, MovedInAndOutItBeginsAndEnds) {
  const MeetCase& c = GetParam();
  Node* fish = Fish(c.fish_layer);
  Node* hook = c.partner(*this);
  Listen(fish);
  Listen(hook);
  for (int step = 1; step <= 8; ++step) {
    Steps(1);
    if (step == 2) fish->SetPosition({0, 0});
    if (step == 3 || step == 4) fish->SetPosition(fish->Position() + Vec2{0.05f, 0.05f});
    if (step == 5) fish->SetPosition(kAway);
  }
  EXPECT_EQ(Heard("fish"), c.fish);
  EXPECT_EQ(Heard("hook"), c.hook);
}

const std::vector<std::string> kFishMet = {"begin hook", "stay hook*2", "end hook"};
const std::vector<std::string> kHookMet = {"begin fish", "stay fish*2", "end fish"};

INSTANTIATE_TEST_SUITE_P(
    Partners, MeetTable,
    ::testing::Values(MeetCase{"KinematicTriggerHook",
                               [](MovedTrigger& t) { return t.Hook(BodyType::Kinematic, true); }, 0, kFishMet,
                               kHookMet},
                      MeetCase{"KinematicSolidBody", [](MovedTrigger& t) { return t.Hook(BodyType::Kinematic, false); },
                               0, kFishMet, kHookMet},
                      MeetCase{"DynamicSolidBall", [](MovedTrigger& t) { return t.Hook(BodyType::Dynamic, false); }, 0,
                               kFishMet, kHookMet},
                      MeetCase{"DynamicTriggerBall", [](MovedTrigger& t) { return t.Hook(BodyType::Dynamic, true); }, 0,
                               kFishMet, kHookMet},
                      // Layers no query mask can hold are still met by bodies.
                      MeetCase{"HookMeetsAFishOnAFarLayer",
                               [](MovedTrigger& t) { return t.Hook(BodyType::Kinematic, true); }, 40, kFishMet,
                               kHookMet},
                      // Two colliders without a body never meet, as two static bodies never did.
                      MeetCase{"StaticWall",
                               [](MovedTrigger& t) {
                                 return t.StaticBox("hook", {0, 0}, {1, 1});
                               },
                               0,
                               {},
                               {}},
                      MeetCase{"StaticTrigger",
                               [](MovedTrigger& t) {
                                 Node* zone = t.StaticBox("hook", {0, 0}, {1, 1});
                                 zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
                                 return zone;
                               },
                               0,
                               {},
                               {}}),
    [](const ::testing::TestParamInfo<MeetCase>& info) { return info.param.name; });

// Every query finds the fish where its node was moved to (after the sync), and no longer where it was.
TEST_F(MovedTrigger, EveryQueryFindsItWhereItWasMoved) {
  Node* fish = Fish(4);
  Steps(1);
  const Vec2 there{6, 2};
  fish->SetPosition(there);
  physics.SyncTransforms();
  const LayerMask mask = LayerMask::Of({4});
  struct Query {
    const char* what;
    std::function<bool(Vec2 at)> finds;
  };
  const Query queries[] = {
      {"RayCast",
       [&](Vec2 at) {
         return physics.RayCast(at - Vec2{2, 0}, {1, 0}, 4, mask).has_value();
       }},
      {"RayBlocked",
       [&](Vec2 at) {
         return physics.RayBlocked(at + Vec2{0, 2}, {0, -1}, 4, mask);
       }},
      {"SightBlocked",
       [&](Vec2 at) {
         return physics.SightBlocked(at - Vec2{3, 3}, at + Vec2{3, 3}, mask);
       }},
      {"CircleCast",
       [&](Vec2 at) {
         return physics.CircleCast(at - Vec2{0, 3}, 0.2f, {0, 1}, 5, mask).has_value();
       }},
      {"OverlapCircleAll",
       [&](Vec2 at) {
         return physics.OverlapCircleAll(at + Vec2{0.5f, 0}, 0.2f, mask).size() == 1;
       }},
      {"OverlapBox",
       [&](Vec2 at) {
         return physics.OverlapBox(at, {0.1f, 0.1f}, 30, mask) != nullptr;
       }},
  };
  for (const Query& q : queries) {
    EXPECT_TRUE(q.finds(there)) << q.what;
    EXPECT_FALSE(q.finds(kAway)) << q.what;
  }
  EXPECT_FALSE(physics.OverlapCircle(there, 1, LayerMask::Of({5})));
}

// Whether a collider without a body is a trigger can change while it exists: a dynamic ball rolling at it from
// x = -2 is stopped by it only while it is solid.
TEST_F(MovedTrigger, ATriggerMadeSolidStopsADynamicBallAndTheOtherWayRound) {
  struct Case {
    bool created_as_trigger;
    bool ends_solid;
  };
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, true}, Case{false, false}}) {
    Node* wall = StaticBox("wall", {0, 0}, {1, 1});
    auto* box = wall->GetComponent<BoxCollider2D>();
    box->SetTrigger(c.created_as_trigger);
    Node* ball = Ball("ball", {-2, 0}, 0.25f, {10, 0});
    Steps(2);
    box->SetTrigger(!c.ends_solid);
    Steps(30);
    if (c.ends_solid) {
      EXPECT_LT(ball->Position().x, 0) << "created as trigger: " << c.created_as_trigger;
    } else {
      EXPECT_GT(ball->Position().x, 1) << "created as trigger: " << c.created_as_trigger;
    }
    world.Destroy(wall);
    world.Destroy(ball);
    Steps(1);
  }
}

}  // namespace
}  // namespace tw::test
