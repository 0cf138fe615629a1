/*
 * Steps a master through whole frames and compares what its handler was asked to play and stop
 * with an expected journal. The flags are set before each step, so a condition sees its value in
 * that same frame, and a running block asks for its clip again on each frame it plays. The number
 * of journal entries therefore measures how long a block lasted.
 */
#include <gtest/gtest.h>

#include <set>

#include "animation_fixture.hpp"

namespace tw::test {
namespace {

using Journal = std::vector<std::string>;
using Blocks = std::vector<std::shared_ptr<AnimationStateBlock>>;
// As an interrupt, this blank pair lets a block run on, which is what the play-till-interrupt case
// relies on.
const ConditionNameValuePair kBlank{};
const ConditionNameValuePair kX{"x", true};

class BlockTimingTest : public AnimationFixture {};

// Stack [Top (flag "top"), S (always wants to play), Idle]; the frames listed turn "x" or "top" on for that frame.
TEST_F(BlockTimingTest, BlocksRunForTheirLengthOrUntilInterrupted) {
  struct Case {
    const char* what;
    std::function<Blocks()> blocks;
    // At 0.125 s a frame, the 0.5 s walk gives three plays, not four: the fourth frame reaches 0.5
    // s and ends the block without playing it.
    int frames;
    std::set<int> x_frames;
    // Top stands above S in the stack, so turning its flag on takes over from S even while a block
    // of S still wants to play.
    int top_from;  // 0: never
    Journal expected;
  };
  const Case cases[] = {
      {"an interrupt that holds on the first frame ends the block after that frame's play",
       [] {
         return Blocks{Block("walk", false, kX), Block("swim")};
       },
       2,
       {1},
       0,
       {"play:walk", "stop", "play:swim"}},
      {"same clip twice, the first ends by its time: the second is skipped on the next frame",
       [] {
         return Blocks{Block("walk"), Block("walk"), Block("swim")};
       },
       6,
       {},
       0,
       {"play:walk", "play:walk", "play:walk", "stop", "play:swim"}},
      {"same clip twice, the first interrupted once with time left: it plays on for that time",
       [] {
         return Blocks{Block("walk", false, kX), Block("walk"), Block("swim")};
       },
       5,
       {1},
       0,
       {"play:walk", "play:walk", "play:walk", "stop", "play:swim"}},
      {"same clip twice, the interrupt kept true: the second's place lasts one frame",
       [] {
         return Blocks{Block("walk", false, kX), Block("walk"), Block("swim")};
       },
       3,
       {1, 2, 3},
       0,
       {"play:walk", "play:walk", "stop", "play:swim"}},
      {"a play-till-interrupt block with a blank interrupt plays until its state is left",
       [] {
         return Blocks{Block("walk", true), Block("swim")};
       },
       10,
       {},
       10,
       {"play:walk", "play:walk", "play:walk", "play:walk", "play:walk", "play:walk", "play:walk", "play:walk",
        "play:walk", "stop", "play:feed"}},
      {"an unknown clip (length -1) ends on its first frame without playing",
       [] {
         return Blocks{Block("nope"), Block("swim")};
       },
       2,
       {},
       0,
       {"stop", "play:swim"}},
      {"a clip of length 0 ends on its first frame without playing",
       [] {
         return Blocks{Block("zero"), Block("swim")};
       },
       2,
       {},
       0,
       {"stop", "play:swim"}},
  };
  for (const Case& c : cases) {
    Build({State("Top", {"top", true}, {Block("feed")}), State("S", {"go", true}, c.blocks()),
           State("Idle", kBlank, {Block("idle")})},
          {{"go", true}, {"x", false}, {"top", false}});
    // The table from Build has no such clip. Without this entry its length would be -1, and the
    // last case would repeat the unknown-clip case.
    handler->lengths["zero"] = 0.0f;
    for (int frame = 1; frame <= c.frames; ++frame) {
      master->flags["x"] = c.x_frames.count(frame) != 0;
      master->flags["top"] = c.top_from != 0 && frame >= c.top_from;
      Step(1);
    }
    EXPECT_EQ(J(), c.expected) << c.what;
    // The next case registers the same template name and builds its own entity, so this one is
    // removed first.
    world.Destroy(entity);
    Step(1);
  }
}

TEST_F(BlockTimingTest, AStateWithoutBlocksIsCompleteAsSoonAsItStarts) {
  Build({State("Idle", kBlank, {Block("idle")})});
  for (bool absent_list : {false, true}) {
    AnimationState empty;
    empty.name = "Empty";
    // A new state holds a list with no blocks, while reset leaves no list at all. Both must count
    // as complete at once.
    if (absent_list) empty.blockExecutionOrder.reset();
    empty.Start(*master);
    EXPECT_TRUE(empty.IsComplete()) << (absent_list ? "no block list" : "an empty block list");
    EXPECT_EQ(empty.CurrentBlock(), nullptr);
  }
}

TEST_F(BlockTimingTest, AHandlerlessPlayTillInterruptBlockWithNoDefaultLogsNothing) {
  world.Templates().Register("Bare", [](Node& n) {
    n.AddComponent<ScriptedMaster>()->DefaultStateStack = {State("Wait", kBlank, {Block("wait", true)})};
  });
  auto* bare = world.Instantiate("Bare")->GetComponent<ScriptedMaster>();
  // Five frames give a message that is logged per frame the chance to appear.
  Step(5);
  EXPECT_EQ(bare->GetCurrentState()->name, "Wait");
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace tw::test
