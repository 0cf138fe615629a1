/*
 * Checks handlers that play a named group of clips, either all together or one after another, by
 * delegating each entry to another handler. A concurrent group is as long as its longest entry, a
 * sequential one as long as their sum. Lengths come from a table, or from the entries at the time
 * of the call when live testing is on. Both group handlers share one journal-writing clip handler,
 * so the journal shows the calls that reached it, and delayed plays need frames to pass before
 * they show up there.
 */
#include <gtest/gtest.h>

#include "animation/concurrent_animation_handler.hpp"
#include "animation/sequential_animation_handler.hpp"
#include "animation_fixture.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

class GroupHandlerTest : public WorldFixture {
 protected:
  // Both handlers get a group G made of the same three entries, a at 1 s, b at 2.5 s and an
  // unknown clip the fake answers with -1, so their results can be compared directly.
  GroupHandlerTest() {
    node = world.CreateNode("Rig");
    clips = node->AddComponent<FakeHandler>();
    clips->lengths = {{"a", 1.0f}, {"b", 2.5f}};
    concurrent = node->AddComponent<ConcurrentAnimationHandler>();
    sequential = node->AddComponent<SequentialAnimationHandler>();
    std::vector<AnimationGroupEntry> entries = {{"a", Handle<AnimationHandler>(clips)},
                                                {"b", Handle<AnimationHandler>(clips)},
                                                {"unknown", Handle<AnimationHandler>(clips)}};
    concurrent->concurrentAnimationGroups.push_back({});
    concurrent->concurrentAnimationGroups[0].AnimationGroupName = "G";
    concurrent->concurrentAnimationGroups[0].animations = entries;
    sequential->sequentialAnimationGroups.push_back({});
    sequential->sequentialAnimationGroups[0].AnimationGroupName = "G";
    // The unknown entry goes first: it starts together with the one after it.
    sequential->sequentialAnimationGroups[0].animations = {entries[2], entries[0], entries[1]};
  }
  Node* node;
  FakeHandler* clips;
  ConcurrentAnimationHandler* concurrent;
  SequentialAnimationHandler* sequential;
};

TEST_F(GroupHandlerTest, GroupLengthsFollowTheirEntries) {
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength("G"), 2.5f);
  // The unknown entry adds nothing: 1 + 2.5 = 3.5, where counting its -1 would give 2.5.
  EXPECT_FLOAT_EQ(sequential->getAnimationLength("G"), 3.5f);
  EXPECT_FLOAT_EQ(sequential->getAnimationLength("Nope"), -1.0f);
  EXPECT_EQ(
      log.Count(LogLevel::Warning,
                "[EntityAnimationHandler] Animation \"Nope\" does not exist in Rig Sequential Animation Handler!"),
      1);
  // For a group handler an empty name is just another unknown group, while the entity handler
  // throws on it.
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength(""), -1.0f);
}

TEST_F(GroupHandlerTest, ConcurrentGroupsPlayAndStopTogether) {
  concurrent->playAnimation("G");
  // The unknown clip is passed on as well: the group handler leaves it to the entry's own handler
  // to deal with the name.
  EXPECT_EQ(*clips->journal, (Journal{"play:a", "play:b", "play:unknown"}));
  EXPECT_EQ(concurrent->getCurrentAnimation(), "G");
  concurrent->stopAllAnimations();
  // Stops are sent per entry, not per distinct handler, so one handler named by three entries is
  // stopped three times.
  EXPECT_EQ(std::count(clips->journal->begin(), clips->journal->end(), "stop"), 3);
  // The group name outlives the stop, whereas a clip handler clears its own.
  EXPECT_EQ(concurrent->getCurrentAnimation(), "G");
  concurrent->playAnimation("Missing");  // nothing, no message
  EXPECT_EQ(clips->journal->size(), 6u);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(GroupHandlerTest, ASequentialGroupPlaysItsEntriesInOrderWithRealTimeDelays) {
  // With scaled time standing still, the plays below can come through only if the delays ignore
  // the time scale.
  world.SetTimeScale(0);  // the delays run in real time
  sequential->playAnimation("G");
  EXPECT_TRUE(clips->journal->empty()) << "a wait of 0 still defers the play";
  Frames(1, 0.125);
  // The unknown entry delays nothing, so it and a are both due at 0 s, and b is due at 1 s, when a
  // has run out.
  EXPECT_EQ(*clips->journal, (Journal{"play:unknown", "play:a"}));
  Frames(6, 0.125);  // 0.875 s after the start
  EXPECT_EQ(clips->journal->size(), 2u);
  // The eighth frame brings the total to 8 x 0.125 = 1 s, which is exactly when b is due.
  Frames(1, 0.125);
  EXPECT_EQ(*clips->journal, (Journal{"play:unknown", "play:a", "play:b"}));
}

TEST_F(GroupHandlerTest, EveryPlayOfASequentialGroupSchedulesItAgainAndAStopCancelsAll) {
  for (int i = 0; i < 10; ++i) sequential->playAnimation("G");
  // Ten plays of three entries leave 30 waiting: a new play does not replace the ones already
  // scheduled.
  EXPECT_EQ(sequential->PendingPlays(), 30u);
  sequential->stopAllAnimations();
  EXPECT_EQ(sequential->PendingPlays(), 0u);
  // Forty frames are 5 s, long past the last delay of 1 s, so a play that escaped the cancel would
  // have run by now.
  Frames(40, 0.125);
  EXPECT_EQ(std::count(clips->journal->begin(), clips->journal->end(), "play:a"), 0);
}

TEST_F(GroupHandlerTest, LiveTestingShowsChangedLengthsAndTheTableDoesNot) {
  Frames(1);  // the tables are built before the first frame
  clips->lengths["b"] = 4.0f;
  // The table was filled while b was still 2.5 s long, so the new length does not show until live
  // testing asks the entries again.
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength("G"), 2.5f);
  concurrent->LiveTestingEnabled = true;
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength("G"), 4.0f);
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength("Nope"), -1.0f);
  EXPECT_TRUE(log.Contains("\"Nope\" does not exist in Rig Concurrent Animation Handler!"));
}

TEST_F(GroupHandlerTest, AGroupThatContainsItselfAnswersFromItsOtherEntries) {
  auto& g = concurrent->concurrentAnimationGroups[0];
  // The handler must notice that it is already inside G, or both measuring and playing would
  // recurse without end. The inner G adds nothing to the length and no play to the journal.
  g.animations.push_back({"G", Handle<AnimationHandler>(concurrent)});
  concurrent->LiveTestingEnabled = true;
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength("G"), 2.5f);
  concurrent->playAnimation("G");
  EXPECT_EQ(clips->journal->size(), 3u);
}

// Coming back to the same handler is not a loop by itself. The check for self-containing groups
// has to go by group, since one that went by handler would cut off inner and leave outer without a
// length.
TEST_F(GroupHandlerTest, AGroupOfGroupsOnOneHandlerMeasuresAndPlaysItsInnerGroup) {
  auto& groups = concurrent->concurrentAnimationGroups;
  groups[0].AnimationGroupName = "inner";
  groups[0].animations.pop_back();  // inner = [a 1.0 s, b 2.5 s]
  groups.push_back({});
  groups.back().AnimationGroupName = "outer";
  groups.back().animations = {{"inner", Handle<AnimationHandler>(concurrent)}};
  for (bool live : {false, true}) {
    SCOPED_TRACE(live ? "live testing" : "table");
    concurrent->LiveTestingEnabled = live;
    EXPECT_FLOAT_EQ(concurrent->getAnimationLength("outer"), 2.5f);
    EXPECT_FLOAT_EQ(concurrent->getAnimationLength("inner"), 2.5f);
    clips->journal->clear();
    concurrent->playAnimation("outer");
    EXPECT_EQ(*clips->journal, (Journal{"play:a", "play:b"}));
  }
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

TEST_F(GroupHandlerTest, ATableBuiltBeforeTheFirstFrameAnswersASelfContainingGroupSilently) {
  for (auto* h : std::initializer_list<AnimationHandler*>{concurrent, sequential}) {
    // A generic lambda, so the same lines can fill the group lists of both handlers.
    auto add = [h, this](auto& groups) {
      groups.push_back({});
      groups.back().AnimationGroupName = "Loop";
      groups.back().animations = {{"Loop", Handle<AnimationHandler>(h)}, {"a", Handle<AnimationHandler>(clips)}};
    };
    if (h == concurrent)
      add(concurrent->concurrentAnimationGroups);
    else
      add(sequential->sequentialAnimationGroups);
  }
  Frames(1);  // both tables are built here
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength("Loop"), 1.0f);
  EXPECT_FLOAT_EQ(sequential->getAnimationLength("Loop"), 1.0f);
  // gtest evaluates the streamed part only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
}

TEST_F(GroupHandlerTest, ASequentialStopKeepsTheNameAndCancelsPlaysEvenWithoutItsGroup) {
  sequential->playAnimation("G");
  sequential->stopAllAnimations();
  EXPECT_EQ(sequential->getCurrentAnimation(), "G");
  EXPECT_EQ(std::count(clips->journal->begin(), clips->journal->end(), "stop"), 3);

  sequential->playAnimation("G");
  // Points the handler at a name no group has, while three plays are still waiting. Cancelling
  // them must not depend on finding the group first.
  sequential->currentAnimation = "Gone";
  clips->journal->clear();
  sequential->stopAllAnimations();
  EXPECT_EQ(sequential->PendingPlays(), 0u);
  Frames(40, 0.125);
  EXPECT_TRUE(clips->journal->empty()) << "no group bears the name: nothing stopped, nothing played later";
}

}  // namespace
}  // namespace tw::test

namespace tw::test {
namespace {

// Fails the way a clip handler does when an entry names no clip.
class FailingHandler : public AnimationHandler {
 public:
  void playAnimation(const std::string&) override { throw AnimationFailure("cannot play"); }
  float getAnimationLength(const std::string&) override { throw AnimationFailure("no clip name"); }
  void stopAllAnimations() override { throw AnimationFailure("cannot stop"); }
};

// An exception from an entry passes through the group handler to the caller. It must leave no
// trace there, so the good group G is measured on both handlers, and played and stopped on the
// concurrent one, after the failures.
TEST_F(GroupHandlerTest, AnEntryThatFailsLeavesItsGroupHandlerUsable) {
  auto* failing = node->AddComponent<FailingHandler>();
  concurrent->LiveTestingEnabled = true;
  concurrent->concurrentAnimationGroups.push_back({});
  concurrent->concurrentAnimationGroups.back().AnimationGroupName = "Bad";
  concurrent->concurrentAnimationGroups.back().animations = {{"", Handle<AnimationHandler>(failing)}};
  sequential->LiveTestingEnabled = true;
  sequential->sequentialAnimationGroups.push_back({});
  sequential->sequentialAnimationGroups.back().AnimationGroupName = "Bad";
  sequential->sequentialAnimationGroups.back().animations = {{"", Handle<AnimationHandler>(failing)}};

  EXPECT_THROW(concurrent->getAnimationLength("Bad"), AnimationError);
  EXPECT_THROW(concurrent->playAnimation("Bad"), AnimationError);
  // That this throws shows the failed play had already made Bad the current group, because the
  // stop goes to the entries of the current group.
  EXPECT_THROW(concurrent->stopAllAnimations(), AnimationError);
  EXPECT_THROW(sequential->getAnimationLength("Bad"), AnimationError);
  EXPECT_FLOAT_EQ(concurrent->getAnimationLength("G"), 2.5f);
  EXPECT_FLOAT_EQ(sequential->getAnimationLength("G"), 3.5f);
  concurrent->playAnimation("G");
  concurrent->stopAllAnimations();
  EXPECT_EQ(*clips->journal, (Journal{"play:a", "play:b", "play:unknown", "stop", "stop", "stop"}));
}

}  // namespace
}  // namespace tw::test
