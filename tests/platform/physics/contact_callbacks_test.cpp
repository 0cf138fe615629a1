#include <functional>
#include <string>
#include <vector>

#include "platform/physics/physics_fixture.hpp"

namespace tw::test {
namespace {

// Runs `on_begin` with the contact the first time its node hears a begin.
class OnFirstBegin : public Component {
 public:
  explicit OnFirstBegin(std::function<void(const Contact2D&)> on_begin) : on_begin_(std::move(on_begin)) {}
  void OnContactBegin(const Contact2D& c) override {
    if (!on_begin_) return;
    auto fn = std::move(on_begin_);
    on_begin_ = nullptr;
    fn(c);
  }

 private:
  std::function<void(const Contact2D&)> on_begin_;
};

// The zone is created first, so it hears every pair before the balls do.
class ContactCallbacks : public PhysicsFixture {
 public:
  ContactCallbacks() {
    zone = StaticBox("zone", {0, 0}, {2, 2});
    zone->GetComponent<BoxCollider2D>()->SetTrigger(true);
  }
  Node* zone;
};

TEST_F(ContactCallbacks, DestroyingTheOtherNodeWhileHearingItsBeginEndsThePairOnce) {
  // One frame of three steps and then single steps: the end comes once whether the pair is seen gone by a later
  // step of the same frame or by the destroy itself.
  for (double frame : {world.GetTime().fixed_delta * 3.0, static_cast<double>(world.GetTime().fixed_delta)}) {
    SCOPED_TRACE(frame);
    journal->clear();
    Node* ball = Ball("ball", {0, 0}, 0.25f);
    Listen(ball);
    Listen(zone);
    zone->AddComponent<OnFirstBegin>([this](const Contact2D& c) { world.Destroy(c.other_node.Get()); });
    Frames(1, frame);
    Steps(3);
    EXPECT_EQ(Heard("zone"), (std::vector<std::string>{"begin ball", "end ball"}));
    EXPECT_TRUE(Heard("ball").empty());  // doomed before its turn came
    EXPECT_EQ(physics.TouchingPairCount(), 0u);
    world.Destroy(zone->GetComponent<OnFirstBegin>());
    world.Destroy(zone->GetComponent<ContactJournal>());
    Steps(1);
  }
}

TEST_F(ContactCallbacks, APauseFromACallbackStillDeliversTheRestOfTheStep) {
  Node* left = Ball("left", {-0.5f, 0}, 0.25f);
  Node* right = Ball("right", {0.5f, 0}, 0.25f);
  Listen(zone);
  Listen(left);
  Listen(right);
  zone->AddComponent<OnFirstBegin>([this](const Contact2D&) { world.SetTimeScale(0); });
  // Two steps in this frame: the scale was read at its start, so both run in full.
  Frames(1, world.GetTime().fixed_delta * 2.0);
  EXPECT_EQ(Heard("zone"), (std::vector<std::string>{"begin left", "begin right", "stay left", "stay right"}));
  EXPECT_EQ(Heard("left"), (std::vector<std::string>{"begin zone", "stay zone"}));
  EXPECT_EQ(Heard("right"), (std::vector<std::string>{"begin zone", "stay zone"}));
  journal->clear();
  Steps(5);
  EXPECT_TRUE(journal->empty());
  world.SetTimeScale(1);
  Steps(1);
  EXPECT_EQ(Heard("left"), std::vector<std::string>{"stay zone"});
}

TEST_F(ContactCallbacks, DestroyedCollidersLeaveNoPairAndNoLibraryObjectBehind) {
  // Run under the address sanitizer: a fixture or body kept past its collider would be read here or leak.
  for (int round = 0; round < 3; ++round) {
    Node* parent = world.CreateNode("parent");
    parent->AddComponent<Body2D>();
    Node* child = world.CreateNode("child", parent);
    child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Node* loose = StaticBox("loose", {0.3f, 0}, {0.2f, 0.2f});
    Listen(child);
    Steps(2);
    EXPECT_EQ(physics.TouchingPairCount(), 2u);  // the child meets the zone and the loose box
    world.Destroy(round == 0 ? parent : child);
    world.Destroy(loose);
    Steps(1);
    EXPECT_EQ(physics.TouchingPairCount(), 0u);
    EXPECT_TRUE(physics.OverlapCircleAll({0, 0}, 0.5f).size() == 1u);  // the zone alone
    if (round != 0) world.Destroy(parent);
    Steps(1);
  }
}

}  // namespace
}  // namespace tw::test
