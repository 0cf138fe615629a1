/*
 * Tests the handler that turns clip names into animator states, using a real animator and a small
 * controller parsed from JSON. The handler looks lengths up by clip name and starts or freezes the
 * animator, so the tests read both sides after each call. Unknown names are reported and answered
 * with -1, whereas an empty name throws.
 */
#include <gtest/gtest.h>

#include "animation/animation_failure.hpp"
#include "animation/entity_animation_handler.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/anim/animator.hpp"

namespace tw::test {
namespace {

constexpr const char* kController = R"({
  "name": "customer",
  "states": [
    {"name": "idle", "length": 1.0, "loop": true},
    {"name": "eat", "length": 0.5}
  ]
})";

class EntityHandlerTest : public WorldFixture {
 protected:
  // Returns the handler and, as a side effect, points the animator member at the same node's
  // animator, so call it before reading that member.
  EntityAnimationHandler* Make(bool with_controller) {
    world.Templates().Register("Customer", [with_controller](Node& n) {
      auto* animator = n.AddComponent<Animator>();
      if (with_controller) {
        auto load = ParseAnimatorController(kController, "customer.json");
        // A gtest ASSERT returns from the enclosing function, which must return void. It works
        // inside this lambda, but on failure it leaves the lambda alone and Make carries on.
        ASSERT_TRUE(load.Ok()) << load.error;
        animator->SetController(load.controller);
      }
      n.AddComponent<EntityAnimationHandler>();
    });
    Node* n = world.Instantiate("Customer");
    animator = n->GetComponent<Animator>();
    return n->GetComponent<EntityAnimationHandler>();
  }
  Animator* animator = nullptr;
};

TEST_F(EntityHandlerTest, PlaysClipsByNameAndKnowsTheirLengths) {
  auto* h = Make(true);
  EXPECT_FLOAT_EQ(h->getAnimationLength("idle"), 1.0f);
  EXPECT_FLOAT_EQ(h->getAnimationLength("eat"), 0.5f);
  h->playAnimation("eat");
  EXPECT_EQ(animator->CurrentState(), "eat");
  EXPECT_EQ(h->getCurrentAnimation(), "eat");
  Frames(6);
  // Blocks ask for their clip on each frame they play. If a repeated request restarted the clip,
  // it would stay stuck at its beginning.
  float t = animator->StateTime();
  h->playAnimation("eat");
  EXPECT_FLOAT_EQ(animator->StateTime(), t) << "playing what already plays lets it run on";

  // Stopping freezes the animator at speed 0 and clears the name, so the next play has to set the
  // speed back to 1.
  h->stopAllAnimations();
  EXPECT_EQ(animator->Speed(), 0.0f);
  EXPECT_EQ(h->getCurrentAnimation(), "");
  h->playAnimation("idle");
  EXPECT_EQ(animator->Speed(), 1.0f);
}

TEST_F(EntityHandlerTest, AnUnknownClipWarnsAndAnEmptyNameFails) {
  auto* h = Make(true);
  EXPECT_FLOAT_EQ(h->getAnimationLength("dance"), -1.0f);
  h->playAnimation("dance");
  EXPECT_EQ(log.Count(LogLevel::Warning, "[EntityAnimationHandler] Animation \"dance\" does not exist in customer!"),
            2);
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_THROW(h->getAnimationLength(""), AnimationError);
}

// Lengths are -1 here too, but unlike an unknown clip in a loaded controller, this case logs no
// warning.
TEST_F(EntityHandlerTest, WithoutAControllerNothingPlaysAndEveryLengthIsUnknown) {
  auto* h = Make(false);
  EXPECT_FLOAT_EQ(h->getAnimationLength("idle"), -1.0f);
  h->playAnimation("idle");
  EXPECT_EQ(h->getCurrentAnimation(), "");
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

TEST_F(EntityHandlerTest, AClipListedTwiceKeepsItsFirstLengthSilently) {
  world.Templates().Register("Twice", [](Node& n) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "twice";
    // Two states named A, 1 s and then 2 s long: the answer of 1 s shows that the later one does
    // not replace the first.
    for (float length : {1.0f, 2.0f}) {
      ControllerState state;
      state.name = "A";
      state.length = length;
      controller->states.push_back(state);
    }
    n.AddComponent<Animator>()->SetController(controller);
    n.AddComponent<EntityAnimationHandler>();
  });
  auto* h = world.Instantiate("Twice")->GetComponent<EntityAnimationHandler>();
  EXPECT_FLOAT_EQ(h->getAnimationLength("A"), 1.0f);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace tw::test
