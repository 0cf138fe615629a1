/*
 * Drives an animation state master frame by frame and checks the clip calls it makes, the state it
 * holds and the errors it logs. Build takes the states in priority order, highest first, with the
 * flags that their conditions read; Step then runs a number of frames of 0.125 s. Flags, triggers
 * and override sets change between steps, so a test reads as a timeline and its later checks
 * depend on the frames already run.
 */
#include <gtest/gtest.h>

#include "animation/animation_failure.hpp"
#include "animation_fixture.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;
// A state with this unnamed condition does not take over by its rank: in the trigger test Swim
// stands first and still waits for its trigger. Placed last in the stack, such a state is the
// fallback.
const ConditionNameValuePair kBlank{};

class StateMasterTest : public AnimationFixture {};

TEST_F(StateMasterTest, ABlockPlaysForItsLengthAndTheNextStartsAFrameLater) {
  Build({State("S", {"go", true}, {Block("walk"), Block("swim")}), State("Idle", kBlank, {Block("idle")})},
        {{"go", true}});
  // Frames 1 to 3 play walk. The fourth reaches 4 x 0.125 = 0.5 s and ends the block without a
  // play, so swim can only start on frame 5.
  Step(4);
  EXPECT_EQ(J(), (Journal{"play:walk", "play:walk", "play:walk"})) << "0.5 s at 0.125 s a frame: three plays";
  Step(1);
  EXPECT_EQ(J(), (Journal{"play:walk", "play:walk", "play:walk", "stop", "play:swim"}));
  // Swim plays on frames 5 to 7, and frame 8 ends it. No block follows, so the stop is journalled
  // on that same frame.
  Step(3);
  EXPECT_EQ(J().back(), "stop");
  EXPECT_EQ(Current(), "S") << "complete, but its condition still holds: it stays and plays nothing";
  std::size_t before = J().size();
  Step(2);
  EXPECT_EQ(J().size(), before);

  // S is already complete, so its failed condition is enough to let Idle in on the next frame.
  master->flags["go"] = false;
  Step(1);
  EXPECT_EQ(Current(), "Idle");
  Step(1);
  EXPECT_EQ(J().back(), "play:idle");
}

TEST_F(StateMasterTest, PriorityDecidesWhoTakesOver) {
  // Builds a block that ends once the named flag is false, so a state made from it lasts as long
  // as its own condition holds.
  auto till = [](const char* clip, const char* cond) { return Block(clip, true, {cond, false}); };
  Build({State("A", {"a", true}, {till("feed", "a")}), State("B", {"b", true}, {till("walk", "b")}),
         State("Idle", kBlank, {Block("idle")})},
        {{"a", false}, {"b", false}});
  struct Row {
    bool a, b;
    const char* expected;
  };
  // Each row sets the flags, runs one frame and names the state that must be current.
  const Row rows[] = {
      {false, false, "Idle"}, {false, true, "B"},  // B stands before Idle: takes over on that frame
      {true, true, "A"},                           // A stands before B
      {false, true, "Idle"},   // A's block ends by its interrupt: complete, so the fallback starts at once...
      {false, true, "B"},      // ...and on the next frame B, whose condition holds, comes before it
      {false, false, "Idle"},  // B's interrupt ends its block
      {false, false, "Idle"},
  };
  // The rows run on one master without a reset, so each expectation depends on the rows before it
  // and the order must stay. The frame number tells apart rows that expect the same state.
  int frame = 0;
  for (const Row& r : rows) {
    master->flags["a"] = r.a;
    master->flags["b"] = r.b;
    Step(1);
    EXPECT_EQ(Current(), r.expected) << "frame " << frame;
    ++frame;
  }
}

TEST_F(StateMasterTest, TriggersFollowThePriorityRuleUnlessForced) {
  Build({State("Swim", kBlank, {Block("swim")}), State("Feeding", kBlank, {Block("feed")}),
         State("Walk", {"IsWalking", true}, {Block("walk", true, {"IsWalking", false})}),
         State("Idle", kBlank, {Block("idle")})},
        {{"IsWalking", false}});
  master->TriggerAnimationState("Feeding");  // before the first frame: no current state ranks lowest
  EXPECT_EQ(Current(), "Feeding");
  Step(1);
  EXPECT_EQ(J(), (Journal{"play:feed"}));

  // The same request is made twice: unforced it loses to the higher state, forced it ignores the
  // ranking. Swim then needs no force, because it stands before Idle.
  master->TriggerAnimationState("Idle");
  EXPECT_EQ(Current(), "Feeding") << "Idle stands after Feeding";
  master->TriggerAnimationState("Idle", true);
  EXPECT_EQ(Current(), "Idle");
  master->TriggerAnimationState("Swim");
  EXPECT_EQ(Current(), "Swim");
  // Two frames run first so that the second trigger finds Swim under way. Afterwards the state
  // reads as not yet started: index 0 and no current block.
  Step(2);
  master->TriggerAnimationState("Swim");  // the current state restarts from its first block
  EXPECT_EQ(master->GetCurrentState()->CurrentExecutionIndex(), 0);
  EXPECT_EQ(master->GetCurrentState()->CurrentBlock(), nullptr);
  Step(3);
  EXPECT_EQ(Current(), "Idle") << "a triggered state with a blank condition gives way to the fallback";

  master->TriggerAnimationState("Nope");
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Could not trigger animation 'Nope'! Animation could be missing from "
                      "Animation State Master of Entity(Clone)."),
            1);
}

TEST_F(StateMasterTest, AnUnregisteredConditionLogsOncePerFrameAndNeverTakesOver) {
  Build({State("A", {"Typo", true}, {Block("feed")}), State("Idle", kBlank, {Block("idle", true)})});
  Step(3);
  EXPECT_EQ(Current(), "Idle");
  // Three frames give three messages. The count is taken before the direct queries below, which
  // ask about Typo outside any frame.
  EXPECT_EQ(log.Count(LogLevel::Error, "Condition 'Typo' not found in condition list of Entity(Clone)!"), 3);
  // A name made of blanks only is not met, even though the pair asks for true.
  EXPECT_FALSE(master->IsConditionMet(ConditionNameValuePair{"  ", true}));
  EXPECT_TRUE(master->IsConditionMet(ConditionNameValuePair{"Typo", false})) << "unregistered counts as false";
}

TEST_F(StateMasterTest, ConditionNamesAreTrimmed) {
  Build({State("Idle", kBlank, {Block("idle")})}, {{"IsWalking", true}});
  EXPECT_TRUE(master->IsConditionMet(" IsWalking\t"));
  // Build registered only IsWalking here; Throws comes with the fixture's master and is therefore
  // in the list as well.
  EXPECT_EQ(master->ConditionNames(), (std::vector<std::string>{"IsWalking", "Throws"}));
}

TEST_F(StateMasterTest, AConditionThatKeepsFailingIsRetriedOnceAFrameAndTheFrameGoesOn) {
  Build({State("A", {"Throws", true}, {Block("feed")}), State("Idle", kBlank, {Block("idle")})});
  // Set after Build, so the failure starts with the frames. The populations so far are noted too,
  // because only the difference counts: one attempt for each of the two frames, with no second try
  // inside a frame.
  master->throw_condition = true;
  int before = master->populations;
  Step(2);
  EXPECT_EQ(master->populations - before, 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "AnimationStateMaster.OnFrame on 'Entity(Clone)' failed: walker gone"), 2);
  master->throw_condition = false;
  Step(1);
  EXPECT_EQ(Current(), "Idle");
}

TEST_F(StateMasterTest, OverrideSetsReplaceStatesAndRemovingThemRestoresTheClips) {
  Build({State("Idle", kBlank, {Block("idle")})});
  Node* set_node = world.CreateNode("Sets", entity);
  auto* p = set_node->AddComponent<AnimationStateOverrideHandler>();
  p->Key = "P";
  // Both sets replace Idle, so the clip heard tells which set wins. Only Q names Ghost, which
  // shows that an unknown state is reported while the rest of its set still applies.
  p->StatesToOverride = {State("Idle", kBlank, {Block("swim")})};
  auto* q = set_node->AddComponent<AnimationStateOverrideHandler>();
  q->Key = "Q";
  q->StatesToOverride = {State("Idle", kBlank, {Block("fall")}), State("Ghost", kBlank, {Block("idle")})};

  // Idle has to be running before the first set arrives, otherwise there would be no old state
  // object to play to its end.
  Step(1);
  master->AssignOverrideHandler(*p);
  EXPECT_EQ(master->GetCurrentState()->name, "Idle");
  Step(8);  // the old Idle object plays on to its end, then the new one loops
  EXPECT_EQ(J().back(), "play:swim");

  master->AssignOverrideHandler(*q);
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Could not override Ghost Animation State for 'Entity(Clone)' as the state "
                      "does not exist in the Master Animation State Stack!"),
            1);
  master->AssignOverrideHandler(*p);  // P keeps its place in the order, so Q still wins
  Step(6);
  EXPECT_EQ(J().back(), "play:fall");

  master->RemoveOverrideHandler(std::string("Q"));
  master->RemoveOverrideHandler(std::string("P"));
  Step(10);
  EXPECT_EQ(J().back(), "play:idle");
  EXPECT_EQ(master->assignedOverrideHandlers()->size(), 0u);

  // Removing without a key finds no handler and only warns; the missing key leaves the two spaces
  // in the expected text.
  master->RemoveOverrideHandler(std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Warning,
                      "Could not remove Override Handler  as it does not exist in the assigned "
                      "override handler list of the Entity(Clone) Animation State Handler!"),
            1);
}

TEST_F(StateMasterTest, AClipLessBlockIsReportedOnceAndTheStateMovesOn) {
  // A default-constructed block has no clip. It uses up the first of the three frames, which
  // leaves two for walk.
  auto clipless = std::make_shared<AnimationStateBlock>();
  Build({State("S", {"go", true}, {clipless, Block("walk")}), State("Idle", kBlank, {Block("idle")})}, {{"go", true}});
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "An Animation or Animation Handler is Missing from an Execution Block in 'S' Animation State!"),
            1);
  EXPECT_EQ(J(), (Journal{"play:walk", "play:walk"}));
}

TEST_F(StateMasterTest, ACopyOfAStateSeesTheDefaultHandlerItsBlocksGotAtStart) {
  Build({State("Idle", kBlank, {std::make_shared<AnimationStateBlock>(*Block("idle"))})});
  auto original = master->DefaultStateStack[0];
  // The copy is made before the first frame, while the handler is still unset. It sees the later
  // assignment only because both states share the same block objects; a deep copy would keep the
  // empty handler.
  AnimationState copy(*original);
  EXPECT_FALSE((*copy.blockExecutionOrder)[0]->animationHandler);
  Step(1);
  EXPECT_EQ((*copy.blockExecutionOrder)[0]->animationHandler.Get(), handler);
}

TEST_F(StateMasterTest, AtTimeScaleZeroNoBlockAdvances) {
  Build({State("Idle", kBlank, {Block("walk"), Block("idle")})});
  Step(1);
  world.SetTimeScale(0);
  Step(20);
  EXPECT_EQ(master->GetCurrentState()->CurrentExecutionIndex(), 0);
  // One play at normal speed plus 20 at scale zero make 21: the clip is still played each frame,
  // but the block's time stands still, where at normal speed it would end on the fourth frame.
  EXPECT_EQ(std::count(J().begin(), J().end(), "play:walk"), 21);
}

TEST_F(StateMasterTest, AnEmptyStackPlaysNothingAndLogsNothing) {
  Build({});
  Step(5);
  EXPECT_TRUE(J().empty());
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace tw::test
