/*
 * Steps small physics scenes and compares the contact messages of their nodes with exact expected
 * lists. The table-driven test builds a scene, attaches a journal to both nodes, then alternates
 * one physics step with one scripted change, and reads each node's messages back in folded form.
 * The folded counts show at which step a change took hold. The separate tests after the table read
 * the shared journal unfolded, or the stored contacts, to check the order between nodes, the
 * contact data, a change made inside a callback and a move made through the transform.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics_fixture.hpp"

namespace tw::test {
namespace {

// Declared ahead because the two types need each other: the scene's callbacks take a
// ContactTable&, and ContactTable derives from an interface templated on the scene.
class ContactTable;

// One scene: "zone" and "ball" (a dynamic circle) listen to their contacts; `act` runs after the given step.
struct ContactCase {
  // Becomes the suffix of the generated test name, so it has to be unique in the table and hold
  // only letters, digits or underscores.
  std::string name;
  // Must set both `zone` and `ball`; the test stops before its first step if either is still null.
  std::function<void(ContactTable&)> build;
  int steps;
  // Gets step numbers from 1. A change made at step n comes after that step's messages, so it
  // first shows in the messages between steps or in step n + 1.
  std::function<void(ContactTable&, int step)> act;
  // Expected messages in the folded form Heard returns. They carry no step number, so a silent
  // step leaves no mark except a lower count.
  std::vector<std::string> zone;
  std::vector<std::string> ball;
};

class ContactTable : public PhysicsFixture, public ::testing::WithParamInterface<ContactCase> {
 public:
  // Not read again after the last step, so a scene may destroy either node along the way.
  Node* zone = nullptr;
  Node* ball = nullptr;

  void TriggerBoxZone() {
    zone = StaticBox("zone", {0, 0}, {1, 1});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  }
};

TEST_P(ContactTable, GivesTheExactSequence) {
  const ContactCase& c = GetParam();
  c.build(*this);
  ASSERT_NE(zone, nullptr);
  ASSERT_NE(ball, nullptr);
  // Attached after the scene is built but before the first step, so a pair that overlaps from the
  // start still has its begin recorded in step 1.
  Listen(zone);
  Listen(ball);
  for (int step = 1; step <= c.steps; ++step) {
    Steps(1);
    if (c.act) c.act(*this, step);
  }
  // Looks messages up by node name, not by pointer, which still works when the node has been
  // destroyed.
  EXPECT_EQ(Heard("zone"), c.zone);
  EXPECT_EQ(Heard("ball"), c.ball);
}

void Nothing(ContactTable&, int) {}

// A ball at x = -2 + 0.2 k after k steps overlaps the unit box (reach 0.5 + 0.25 + the 0.01 polygon skin) at
// k = 7 to 13. A trigger's overlap is measured at the start of a step, from the poses the step before left, so it
// touches during steps 8 to 14. A solid wall is met inside step 7 by the continuous collision of the step itself.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ContactTable,
    ::testing::Values(
        ContactCase{"TriggerCrossedByMovingBall",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {-2, 0}, 0.25f, {10, 0});
                    },
                    20,
                    Nothing,
                    {"begin ball", "stay ball*6", "end ball"},
                    {"begin zone", "stay zone*6", "end zone"}},
        ContactCase{"SolidWallHitByMovingBall",
                    [](ContactTable& t) {
                      // Same geometry as the trigger scene, but solid: the begin falls in step 7
                      // instead of 8, and the ball is held at the wall, so steps 8 to 20 give 13
                      // stays and no end.
                      t.zone = t.StaticBox("zone", {0, 0}, {1, 1});
                      t.ball = t.Ball("ball", {-2, 0}, 0.25f, {10, 0});
                    },
                    20,
                    Nothing,
                    {"begin ball", "stay ball*13"},
                    {"begin zone", "stay zone*13"}},
        ContactCase{"TriggerWithRestingBall",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    10,
                    Nothing,
                    {"begin ball", "stay ball*9"},
                    {"begin zone", "stay zone*9"}},
        // Long past the point where a sleeping body would stop reporting.
        ContactCase{"BallRestingOnGroundUnderGravity",
                    [](ContactTable& t) {
                      t.physics.SetGravity({0, -10});
                      // The box is centred at y = -0.5 and 1 high, so its top lies at y = 0 and
                      // the ball of radius 0.25 at y = 0.25 touches it from the first step.
                      t.zone = t.StaticBox("zone", {0, -0.5f}, {10, 1});
                      t.ball = t.Ball("ball", {0, 0.25f}, 0.25f);
                    },
                    60,
                    Nothing,
                    {"begin ball", "stay ball*59"},
                    {"begin zone", "stay zone*59"}},
        ContactCase{"TimeScaleZeroStopsReports",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      // Steps 1 to 3 give a begin and two stays. The five frames that follow
                      // report nothing, not even an end, since the pair has not parted.
                      if (step == 3) t.world.SetTimeScale(0);
                    },
                    {"begin ball", "stay ball*2"},
                    {"begin zone", "stay zone*2"}},
        ContactCase{"ZoneColliderDisabledThenEnabled",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      // Off after step 4 and on after step 6: begin in step 1, stays in 2 to 4, an
                      // end, silence, then a fresh begin in step 7 and one stay in step 8. Both
                      // nodes stay active, so both hear the end.
                      if (step == 4) t.zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
                      if (step == 6) t.zone->GetComponent<BoxCollider2D>()->SetEnabled(true);
                    },
                    {"begin ball", "stay ball*3", "end ball", "begin ball", "stay ball"},
                    {"begin zone", "stay zone*3", "end zone", "begin zone", "stay zone"}},
        // The zone's own listener is inactive with its node, so only the ball hears the end.
        ContactCase{"ZoneNodeDeactivatedThenActivated",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      if (step == 4) t.zone->SetActive(false);
                      if (step == 6) t.zone->SetActive(true);
                    },
                    {"begin ball", "stay ball*3", "begin ball", "stay ball"},
                    {"begin zone", "stay zone*3", "end zone", "begin zone", "stay zone"}},
        ContactCase{"ZoneNodeDestroyed",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    7,
                    [](ContactTable& t, int step) {
                      // The zone's journal goes with its node, so its list stops without an end,
                      // while the ball is still told. The message names "zone" and not "?", so the
                      // destroyed node must still be reachable when the end is delivered.
                      if (step == 4) t.world.Destroy(t.zone);
                    },
                    {"begin ball", "stay ball*3"},
                    {"begin zone", "stay zone*3", "end zone"}},
        ContactCase{"ZoneColliderComponentDestroyed",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    7,
                    [](ContactTable& t, int step) {
                      // Only the collider goes. The node and its journal remain, so here the zone
                      // hears the end too, unlike when the whole node is destroyed.
                      if (step == 4) t.world.Destroy(t.zone->GetComponent<BoxCollider2D>());
                    },
                    {"begin ball", "stay ball*3", "end ball"},
                    {"begin zone", "stay zone*3", "end zone"}},
        ContactCase{"BallNodeDestroyedWhileOnSolidGround",
                    [](ContactTable& t) {
                      t.physics.SetGravity({0, -10});
                      t.zone = t.StaticBox("zone", {0, -0.5f}, {10, 1});
                      t.ball = t.Ball("ball", {0, 0.25f}, 0.25f);
                    },
                    6,
                    [](ContactTable& t, int step) {
                      // The mirror case with a solid pair: the surviving zone hears the end, the
                      // destroyed ball does not.
                      if (step == 3) t.world.Destroy(t.ball);
                    },
                    {"begin ball", "stay ball*2", "end ball"},
                    {"begin zone", "stay zone*2"}},
        // A line whose points are set again every step (a fish tail) keeps its pair while it crosses the ball.
        ContactCase{"EdgePointsResetWhileTouching",
                    [](ContactTable& t) {
                      t.zone = t.world.CreateNode("zone");
                      auto* edge = t.zone->AddComponent<EdgeCollider2D>();
                      edge->SetTrigger(true);
                      edge->SetPoints({{-1, 0}, {1, 0}});
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      // After steps 1 to 5 the line sits at y = 0.1 or -0.1, well within the
                      // ball's radius of 0.25. After step 6 it jumps to y = 5, which step 7
                      // notices: begin in step 1, stays in 2 to 6, end in 7. A pair rebuilt on
                      // each reset would show extra ends and begins instead.
                      float y = step < 6 ? (step % 2 ? 0.1f : -0.1f) : 5.0f;
                      t.zone->GetComponent<EdgeCollider2D>()->SetPoints({{-1, y}, {1, y}});
                    },
                    {"begin ball", "stay ball*5", "end ball"},
                    {"begin zone", "stay zone*5", "end zone"}},
        // The library drops a body's contacts when its type changes; the pair itself never stopped touching.
        // The library makes no contacts between bodies of which none is dynamic; a trigger still reports them.
        ContactCase{"KinematicBallCrossesTrigger",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {-2, 0}, 0.25f, {10, 0});
                      // The velocity is kept through the type change, so the ball follows the same
                      // path as the dynamic one and gives the same counts.
                      t.ball->GetComponent<Body2D>()->SetType(BodyType::Kinematic);
                    },
                    20,
                    Nothing,
                    {"begin ball", "stay ball*6", "end ball"},
                    {"begin zone", "stay zone*6", "end zone"}},
        ContactCase{"KinematicBallPassesThroughSolidWall",
                    [](ContactTable& t) {
                      t.zone = t.StaticBox("zone", {0, 0}, {1, 1});
                      t.ball = t.Ball("ball", {-2, 0}, 0.25f, {10, 0});
                      t.ball->GetComponent<Body2D>()->SetType(BodyType::Kinematic);
                    },
                    20,
                    Nothing,
                    {},
                    {}},
        // The zone floats on its own body here, so that a kinematic ball still meets it.
        ContactCase{"BallBodyTypeChangedWhileInside",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.zone->AddComponent<Body2D>();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      // Kinematic during steps 4 and 5, dynamic again from step 6. One begin and
                      // seven unbroken stays over eight steps mean that neither switch shows up as
                      // an end and a new begin.
                      if (step == 3) t.ball->GetComponent<Body2D>()->SetType(BodyType::Kinematic);
                      if (step == 5) t.ball->GetComponent<Body2D>()->SetType(BodyType::Dynamic);
                    },
                    {"begin ball", "stay ball*7"},
                    {"begin zone", "stay zone*7"}},
        ContactCase{"ZoneParentDeactivatedThenActivated",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      Node* parent = t.world.CreateNode("parent");
                      t.zone->SetParent(parent, true);
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      // Switching off the parent must act on the zone just as switching off the
                      // zone itself does, so the expected lists equal those of
                      // ZoneNodeDeactivatedThenActivated.
                      if (step == 4) t.zone->Parent()->SetActive(false);
                      if (step == 6) t.zone->Parent()->SetActive(true);
                    },
                    {"begin ball", "stay ball*3", "begin ball", "stay ball"},
                    {"begin zone", "stay zone*3", "end zone", "begin zone", "stay zone"}},
        ContactCase{"ZoneColliderAddedOverRestingBall",
                    [](ContactTable& t) {
                      t.zone = t.world.CreateNode("zone");
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      if (step != 3) return;
                      // The zone had a journal but no collider until now. Size and trigger flag
                      // are set before the next step runs, so the begin comes in step 4 as a
                      // trigger contact, with stays in 5 to 8.
                      auto* box = t.zone->AddComponent<BoxCollider2D>();
                      box->SetSize({1, 1});
                      box->SetTrigger(true);
                    },
                    {"begin ball", "stay ball*4"},
                    {"begin zone", "stay zone*4"}},
        ContactCase{"BallBodyDisabledLeavesItsColliderInPlace",
                    [](ContactTable& t) {
                      t.TriggerBoxZone();
                      t.ball = t.Ball("ball", {0, 0}, 0.25f);
                    },
                    8,
                    [](ContactTable& t, int step) {
                      // Bodiless during steps 4 and 5, which splits the run: begin and two stays,
                      // an end, then a begin in step 6 and stays in 7 and 8.
                      if (step == 3) t.ball->GetComponent<Body2D>()->SetEnabled(false);
                      if (step == 5) t.ball->GetComponent<Body2D>()->SetEnabled(true);
                    },
                    // Without its body the ball is a static collider, and two static colliders do not meet.
                    {"begin ball", "stay ball*2", "end ball", "begin ball", "stay ball*2"},
                    {"begin zone", "stay zone*2", "end zone", "begin zone", "stay zone*2"}}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return info.param.name; });

TEST_F(PhysicsFixture, BothNodesHearEachStepLowerColliderFirst) {
  Node* zone = StaticBox("zone", {0, 0}, {1, 1});
  zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  Node* ball = Ball("ball", {0, 0}, 0.25f);
  Listen(zone);
  Listen(ball);
  Steps(2);
  // Compares the raw journal, because Heard separates the nodes and would lose the order between
  // them. The zone's collider was created first, so the zone is told first in both steps.
  EXPECT_EQ(*journal,
            (std::vector<std::string>{"zone:begin ball", "ball:begin zone", "zone:stay ball", "ball:stay zone"}));
}

TEST_F(PhysicsFixture, ContactCarriesBothCollidersAndASolidNormal) {
  Node* wall = StaticBox("wall", {0, 0}, {1, 1});
  Node* ball = Ball("ball", {-2, 0}, 0.25f, {10, 0});
  auto* wall_ear = Listen(wall);
  auto* ball_ear = Listen(ball);
  Steps(10);
  // Stops the test here if nothing was heard, since front() on an empty vector is undefined.
  ASSERT_FALSE(ball_ear->contacts.empty());
  // The oldest entry is the begin from step 7; the stays of steps 8 to 10 lie behind it.
  const Contact2D& seen_by_ball = ball_ear->contacts.front();
  EXPECT_FALSE(seen_by_ball.trigger);
  EXPECT_EQ(seen_by_ball.self_collider.Get(), ball->GetComponent<CircleCollider2D>());
  EXPECT_EQ(seen_by_ball.other_collider.Get(), wall->GetComponent<BoxCollider2D>());
  EXPECT_EQ(seen_by_ball.other_node.Get(), wall);
  EXPECT_NEAR(seen_by_ball.normal.x, 1, 1e-4);  // from the ball towards the wall
  // The wall is 1 wide around x = 0, so its left face, where the ball arrives, is at x = -0.5.
  EXPECT_NEAR(seen_by_ball.point.x, -0.5f, 0.05f);
  ASSERT_FALSE(wall_ear->contacts.empty());
  // Each side gets the normal from its own point of view, so the wall sees the ball's normal
  // reversed.
  EXPECT_NEAR(wall_ear->contacts.front().normal.x, -1, 1e-4);
}

// A listener that disables the other collider while hearing of it: the rest of that step's news about the pair
// is dropped, and the side that heard the begin hears the end.
class DisableOnBegin : public Component {
 public:
  void OnContactBegin(const Contact2D& c) override {
    // The handle can come back null, in which case there is nothing to disable.
    if (auto* other = c.other_collider.Get()) other->SetEnabled(false);
  }
};

TEST_F(PhysicsFixture, DisablingInsideACallbackEndsOnlyWhatBegan) {
  Node* zone = StaticBox("zone", {0, 0}, {1, 1});
  zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  Node* ball = Ball("ball", {0, 0}, 0.25f);
  Listen(zone);
  // The zone now carries two listeners: the journal, which records the begin, and this one, which
  // switches off the ball's collider during the same round of messages.
  zone->AddComponent<DisableOnBegin>();
  Listen(ball);
  Steps(3);
  // The zone heard the begin and then the end; the ball's collider went before the ball heard anything.
  EXPECT_EQ(*journal, (std::vector<std::string>{"zone:begin ball", "zone:end ball"}));
  // The pair must also be gone from the system's own count, not just silent.
  EXPECT_EQ(physics.TouchingPairCount(), 0u);
}

TEST_F(PhysicsFixture, ColliderMovedByItsTransformIsSyncedBeforeTheStep) {
  Node* ball = Ball("ball", {0, 0}, 0.25f);
  Node* zone = StaticBox("zone", {5, 0}, {1, 1});
  zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  Listen(ball);
  Steps(2);
  EXPECT_TRUE(journal->empty());
  // The box now spans x = -0.3 to 0.7 and covers the ball's centre. Overlaps are measured at the
  // start of a step, so if the move were synced any later, this single step would report nothing.
  zone->SetPosition({0.2f, 0});
  Steps(1);
  EXPECT_EQ(*journal, std::vector<std::string>{"ball:begin zone"});
}

}  // namespace
}  // namespace tw::test
