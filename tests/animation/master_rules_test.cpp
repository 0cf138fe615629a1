/*
 * Pins down how a master chooses its current state and how override sets change the states it
 * chooses from. Conditions, direct triggers and the stack order decide what plays, while assigned
 * sets replace states by name and the last one assigned wins. Several calls have side effects that
 * later calls see, above all a failed state lookup, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include "animation_fixture.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;
const ConditionNameValuePair kBlank{};

class MasterRulesTest : public AnimationFixture {
 protected:
  // Adds the set to the entity without assigning it, so it has no effect until the test hands it
  // to the master.
  AnimationStateOverrideHandler* Set(const char* key, const char* clip) {
    auto* set = entity->AddComponent<AnimationStateOverrideHandler>();
    set->Key = key;
    set->StatesToOverride = {State("Idle", kBlank, {Block(clip)})};
    return set;
  }
  // The lookup has to succeed, since a miss would itself drop the overrides being examined. The
  // state also needs at least one block.
  std::string IdleClip() { return (*master->GetState("Idle")->blockExecutionOrder)[0]->name(); }
  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (auto& [key, set] : *master->assignedOverrideHandlers()) keys.push_back(key);
    return keys;
  }
};

TEST_F(MasterRulesTest, ATriggeredStateWithABlankConditionRunsOutThenTheStackDecides) {
  // Swim is first in the stack, yet its blank condition does not start it, so the first frame
  // picks Walk. Once triggered, Swim stands above Walk and the true IsWalking cannot interrupt it.
  Build({State("Swim", kBlank, {Block("swim")}), State("Walk", {"IsWalking", true}, {Block("walk", true)}),
         State("Idle", kBlank, {Block("idle")})},
        {{"IsWalking", true}});
  Step(1);
  EXPECT_EQ(Current(), "Walk");
  master->TriggerAnimationState("Swim");
  const char* expected[] = {"Swim", "Idle", "Walk"};  // 0.25 s of swim, the fallback at once, then Walk takes over
  for (const char* name : expected) {
    Step(1);
    EXPECT_EQ(Current(), name);
  }
}

TEST_F(MasterRulesTest, TheCurrentStatesOwnConditionIsNotAskedWhileItStays) {
  // No condition named Typo is registered, so asking for it would log an error. The clean log is
  // the proof that a triggered state stays without being asked.
  Build({State("Walk", {"Typo", true}, {Block("walk", true)}), State("Idle", kBlank, {Block("idle")})});
  master->TriggerAnimationState("Walk");
  Step(5);
  EXPECT_EQ(Current(), "Walk");
  EXPECT_FALSE(log.Contains("not found in condition list"));
}

TEST_F(MasterRulesTest, AnUnregisteredNameWithValueFalseHoldsAndLogsOnEveryEvaluation) {
  Build({State("Idle", kBlank, {Block("idle")})});
  // An unregistered condition counts as false, which equals the wanted value, so the pair is met.
  // The three errors show that the miss is reported again on each call.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(master->IsConditionMet(ConditionNameValuePair{"Typo", false}));
  EXPECT_EQ(log.Count(LogLevel::Error, "Condition 'Typo' not found in condition list of Entity(Clone)!"), 3);
}

TEST_F(MasterRulesTest, ALookupMissDropsOverridesUntilTheNextRemovalOrAssignment) {
  Build({State("Idle", kBlank, {Block("idle")})});
  auto* p = Set("P", "swim");
  master->AssignOverrideHandler(*p);
  ASSERT_EQ(IdleClip(), "swim");

  // This lookup does more than return null: it puts the authored states back in force although P
  // is still assigned.
  EXPECT_EQ(master->GetState("Nope"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Could not find Nope animation state in active states."), 1);
  Step(3);
  // Compares pointers, not contents: the state returned is the authored object itself. The three
  // frames before it show that stepping does not bring the override back.
  EXPECT_EQ(master->GetState("Idle"), master->DefaultStateStack[0]) << "the authored state is back in force";

  master->RemoveOverrideHandler(std::string("NeverAssigned"));  // a removal re-applies the sets, silently
  EXPECT_EQ(IdleClip(), "swim");
  EXPECT_FALSE(log.Contains("Could not remove Override Handler"));

  EXPECT_EQ(master->GetState("Nope"), nullptr);
  // P is already assigned, but assigning it again still applies the sets anew.
  master->AssignOverrideHandler(*p);
  EXPECT_EQ(IdleClip(), "swim");
}

TEST_F(MasterRulesTest, RemovingWithNoKeyWarnsAndLeavesTheSetsInForce) {
  Build({State("Idle", kBlank, {Block("idle")})});
  master->AssignOverrideHandler(*Set("P", "swim"));
  master->RemoveOverrideHandler(std::nullopt);
  // The absent key prints as nothing, which is why the expected text has two spaces after
  // "Handler".
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Could not remove Override Handler  as it does not exist in the assigned "
                      "override handler list of the Entity(Clone) Animation State Handler!"),
            1);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"P"}));
  EXPECT_EQ(IdleClip(), "swim");
}

TEST_F(MasterRulesTest, AssignedSetsKeepInsertionOrderAcrossRemovals) {
  Build({State("Idle", kBlank, {Block("idle")})});
  auto* p = Set("P", "swim");
  auto* q = Set("Q", "fall");
  auto* r = Set("R", "feed");
  struct Op {
    char op;  // 'a' assign, 'r' remove
    AnimationStateOverrideHandler* set;
    std::vector<std::string> keys;
    const char* idle_clip;
  };
  // Assigning a set that is already present keeps its place, so Q still wins at the third step.
  // After a removal it goes to the end, so P wins at the sixth. If R filled the gap left by P at
  // the fifth step, the order would be R, Q and fall would play instead of feed.
  const Op steps[] = {
      {'a', p, {"P"}, "swim"},      {'a', q, {"P", "Q"}, "fall"}, {'a', p, {"P", "Q"}, "fall"},
      {'r', p, {"Q"}, "fall"},      {'a', r, {"Q", "R"}, "feed"}, {'a', p, {"Q", "R", "P"}, "swim"},
      {'r', q, {"R", "P"}, "swim"}, {'r', p, {"R"}, "feed"},      {'r', r, {}, "idle"},
  };
  for (const Op& s : steps) {
    if (s.op == 'a')
      master->AssignOverrideHandler(*s.set);
    else
      master->RemoveOverrideHandler(s.set->Key);
    EXPECT_EQ(Keys(), s.keys) << s.op << " " << s.set->Key;
    EXPECT_EQ(IdleClip(), s.idle_clip) << s.op << " " << s.set->Key;
  }
}

TEST_F(MasterRulesTest, AnOverrideWithoutConditionOrBlocksIsSkippedWithTheApplyError) {
  Build({State("Idle", kBlank, {Block("idle")}), State("Walk", kBlank, {Block("walk")})});
  auto* set = entity->AddComponent<AnimationStateOverrideHandler>();
  set->Key = "Broken";
  auto no_condition = State("Idle", kBlank, {Block("swim")});
  no_condition->playCondition.reset();
  auto no_blocks = State("Walk", kBlank, {});
  no_blocks->blockExecutionOrder.reset();
  // Both states are broken in different ways, and the one error for each shows that the first
  // failure does not keep the second from being tried.
  set->StatesToOverride = {no_condition, no_blocks};
  master->AssignOverrideHandler(*set);
  for (const char* name : {"Idle", "Walk"}) {
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("Could not apply '") + name +
                                             "'animation state to Animation State Master on Entity(Clone)!"),
              1);
    EXPECT_NE(master->GetState(name), nullptr);
    EXPECT_TRUE(master->GetState(name)->playCondition.has_value()) << "a fresh copy of the authored state stays";
  }
}

// Counts its frames, to show that a master's failure does not stop the rest of the frame.
struct FrameCounter : Component {
  int frames = 0;
  void OnFrame() override { ++frames; }
};

TEST_F(MasterRulesTest, AFailingConditionDoesNotStopOtherComponents) {
  Build({State("A", {"Throws", true}, {Block("feed")}), State("Idle", kBlank, {Block("idle")})});
  auto* counter = world.CreateNode("Other")->AddComponent<FrameCounter>();
  // Switched on after the entity is built, so the exception comes from the evaluation during the
  // frames.
  master->throw_condition = true;
  Step(3);
  EXPECT_EQ(counter->frames, 3);
  // Three errors in three frames: the failing master is reported and then called again on the next
  // frame, not switched off.
  EXPECT_EQ(log.Count(LogLevel::Error, "AnimationStateMaster.OnFrame on 'Entity(Clone)' failed: walker gone"), 3);
}

}  // namespace
}  // namespace tw::test
