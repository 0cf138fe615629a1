/*
 * Checks when a hook's touch hurts a fish. The first tests hand contacts straight to
 * HookAttacking, so only its own rules decide: cooldown, retracting, a full bag and the search for
 * a FishHealth. The last test launches a real hook and lets the physics produce the contact.
 */
#include "fishing/hook_attacking.hpp"

#include <gtest/gtest.h>

#include "sea_fixture.hpp"

namespace tw::test {
namespace {

class HookAttackingTest : public SeaFixture {
 protected:
  void SetUp() override {
    StartHub();
    EmptySea();
    attack = world.CreateNode("Hook")->AddComponent<HookAttacking>();
    attack->damage = 1;
    fish = &PlaceFish({3, -20}, "fish_mackerel");
    Frames(1);
  }
  // Builds a contact with nothing but the other node set and delivers it at once, without a
  // physics step.
  void Touch(Node& other) {
    Contact2D contact;
    contact.other_node = other.GetHandle();
    attack->OnContactBegin(contact);
  }
  int Health() { return fish->currentHealth; }

  HookAttacking* attack = nullptr;
  FishHealth* fish = nullptr;
};

TEST_F(HookAttackingTest, ANewHookWaitsOutItsCooldownAndThenHitsOncePerCooldown) {
  const int full = Health();
  Touch(fish->GetNode());
  EXPECT_EQ(Health(), full);
  Run(0.7);
  Touch(fish->GetNode());
  EXPECT_EQ(Health(), full - 1);
  EXPECT_TRUE(log.Contains("Hit a fish"));
  Run(0.3);
  Touch(fish->GetNode());
  EXPECT_EQ(Health(), full - 1);
  Run(0.5);
  Touch(fish->GetNode());
  EXPECT_EQ(Health(), full - 2);
}

TEST_F(HookAttackingTest, NothingIsHitOnTheWayBackWithAFullBagOrWithoutAFishHealth) {
  Run(1);
  const int full = Health();
  attack->isRetracting = true;
  Touch(fish->GetNode());
  EXPECT_EQ(Health(), full);
  attack->isRetracting = false;
  AddCaught(8);
  Touch(fish->GetNode());
  EXPECT_EQ(Health(), full);
  // A refused touch must not start the cooldown, or the next valid touch would be lost.
  EXPECT_LE(attack->attacktimer, 0);
  Node* stranger = world.CreateNode("Stranger");
  // The tag alone is not enough: without a FishHealth there is nothing to hit.
  stranger->SetTag("Fish");
  Touch(*stranger);
  EXPECT_LE(attack->attacktimer, 0);
  EXPECT_FALSE(log.Contains("Hit a fish"));
}

TEST_F(HookAttackingTest, ATouchOnAChildOfTheFishHitsTheFish) {
  Run(1);
  // The fin has no health of its own, so the hit has to reach the parent.
  Node* fin = world.CreateNode("Fin", &fish->GetNode());
  fin->SetTag("Fish");
  const int full = Health();
  Touch(*fin);
  EXPECT_EQ(Health(), full - 1);
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

class HookContactTest : public SeaFixture {};

TEST_F(HookContactTest, TheDivingHookSwimmingIntoAFishHitsItOnce) {
  StartHub();
  EmptySea();
  StandAt(ZoneX(InterationsHandler::kFishingTrigger));
  Panel().InteractionButton();
  Node* hook = Hooks().CurrentHook();
  ASSERT_NE(hook, nullptr);
  hook->SetPosition({0, -10});
  // The launched hook's own cooldown has to run out before it meets the fish.
  Run(1);
  FishHealth& fish = PlaceFish({0, -16}, "fish_mackerel");
  // With no avoidance distance the fish does not turn away from the hook before they touch.
  fish.fish_movement->hookAvoidanceDistance = 0;
  const int full = fish.currentHealth;
  Frames(1);
  hook->SetPosition({0, -16});
  Run(2);
  // One hit's damage is the whole loss allowed, even after two seconds.
  EXPECT_EQ(fish.currentHealth, full - Stats().currentHook->damage);
}

}  // namespace
}  // namespace tw::test
