/*
 * Checks the tutorial menu: which hints a step shows, which call moves a step on, and that the
 * step is kept in the preferences store. TutorialRun builds a menu with its hint nodes in a given
 * world and reads back the visible ones by name. The store belongs to the fixture and is shared
 * between worlds, so a new world with the same store acts as a restart of the game.
 */
#include "fishing/tutorial_menu.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/prefs/memory_prefs.hpp"

namespace tw::test {
namespace {

// The order has to match `fields` in TutorialRun, where name i goes to the node of field i. Shown
// collects in this order too, so an expected list must keep it: "arrow_firing" comes before
// "action".
const char* const kHints[] = {"move_player", "arrow_firing", "arrow_cooking", "arrow_feeding",
                              "action",      "move_hook",    "upgrade"};

/// A tutorial with its seven hints, in a world of its own over a store that outlives it (a run of the game).
struct TutorialRun {
  explicit TutorialRun(World& w) : world(w) {
    tutorial = world.CreateNode("TutorialMenu")->AddComponent<TutorialMenu>();
    Handle<Node>* fields[] = {&tutorial->obj_tut_move_player, &tutorial->obj_arrow_firing, &tutorial->obj_arrow_cooking,
                              &tutorial->obj_arrow_feeding,   &tutorial->obj_tut_action,   &tutorial->obj_tut_move_hook,
                              &tutorial->obj_tut_upgrade};
    for (size_t i = 0; i < 7; ++i) *fields[i] = world.CreateNode(kHints[i])->GetHandle();
    // The first step comes after the hints are set, so the menu has them in place when it runs.
    world.Step(1.0 / 60);
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    // Relies on the lookup by name passing over inactive nodes, so a hidden hint is left out
    // although its node exists.
    for (const char* name : kHints)
      if (world.FindByName(name)) shown.push_back(name);
    return shown;
  }
  World& world;
  TutorialMenu* tutorial;
};

class TutorialMenuTest : public WorldFixture {
 protected:
  // The store has to be in place before a menu is created in this world.
  TutorialMenuTest() { Share(world); }
  /// Gives `w` the store of this run of the game.
  void Share(World& w) { w.Services().Provide<PrefsStore>(store); }
  std::shared_ptr<MemoryPrefs> store = std::make_shared<MemoryPrefs>();
};

TEST_F(TutorialMenuTest, AFirstStartStoresStepZeroAndShowsNoHintUntilChecked) {
  TutorialRun run(world);
  // The default of -1 shows that the 0 was really written and is not just an absent key.
  EXPECT_EQ(store->GetInt("Tutorial", -1), 0);
  EXPECT_TRUE(run.Shown().empty());
  run.tutorial->CheckTut();
  EXPECT_EQ(run.Shown(), std::vector<std::string>{"move_player"});
}

struct StepCase {
  int step;
  std::vector<std::string> hints;
};

TEST_F(TutorialMenuTest, EachStepShowsItsOwnHints) {
  // Covers steps with one hint, with two and with none, and also numbers outside the run of hints,
  // such as 12 and -1, which must show nothing.
  const StepCase cases[] = {{0, {"move_player"}},
                            {1, {"arrow_firing", "action"}},
                            {2, {"move_hook"}},
                            {3, {}},
                            {4, {"arrow_cooking"}},
                            {5, {}},
                            {6, {}},
                            {7, {"arrow_feeding"}},
                            {8, {}},
                            {9, {"upgrade"}},
                            {10, {}},
                            {12, {}},
                            {-1, {}}};
  TutorialRun run(world);
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.step);
    // Starts one step short so that NextTut itself makes the move: for step 7 the index is set to
    // 6, and the call has to raise it, store it and change the hints.
    run.tutorial->index_tut = c.step - 1;
    run.tutorial->NextTut();
    EXPECT_EQ(run.Shown(), c.hints);
    // The default is -99 because -1 is itself one of the cases.
    EXPECT_EQ(store->GetInt("Tutorial", -99), c.step);
  }
}

TEST_F(TutorialMenuTest, CheckingAgainKeepsWhatIsShown) {
  TutorialRun run(world);
  run.tutorial->index_tut = 7;
  run.tutorial->CheckTut();
  run.tutorial->CheckTut();
  EXPECT_EQ(run.Shown(), std::vector<std::string>{"arrow_feeding"});
}

TEST_F(TutorialMenuTest, EachStepAdvancesOnlyFromItsOwnPlace) {
  TutorialRun run(world);
  for (int step = -1; step <= 11; ++step) {
    SCOPED_TRACE(step);
    const bool by_stick = step == 0 || step == 2;
    const bool by_action = step == 1 || step == 4 || step == 7;
    run.tutorial->index_tut = step;
    TutorialMenu::AdvanceAtStickStep();
    EXPECT_EQ(run.tutorial->Index_tut(), by_stick ? step + 1 : step);
    // Set again because the first call may have moved the index. At step 4 the stick call leaves 4
    // and the action call gives 5; at step 2 the stick call gives 3, and the action call must then
    // start from 2.
    run.tutorial->index_tut = step;
    TutorialMenu::AdvanceAtActionStep();
    EXPECT_EQ(run.tutorial->Index_tut(), by_action ? step + 1 : step);
  }
}

TEST_F(TutorialMenuTest, TheStepSurvivesARestart) {
  {
    World first;
    Share(first);
    TutorialRun run(first);
    // The stick moves step 0 to 1 and the action moves 1 to 2, so the store holds 2 when this
    // world ends.
    TutorialMenu::AdvanceAtStickStep();
    TutorialMenu::AdvanceAtActionStep();
    EXPECT_EQ(run.tutorial->Index_tut(), 2);
  }
  // The inner block has destroyed the first world, and the static instance must be cleared along
  // with it.
  EXPECT_EQ(TutorialMenu::Instance(), nullptr);
  TutorialRun second(world);
  EXPECT_EQ(second.tutorial->Index_tut(), 2);
  // The stored step counts as it stands, also one the hub never advances.
  store->SetInt("Tutorial", 5);
  World third;
  Share(third);
  TutorialRun run(third);
  EXPECT_EQ(run.tutorial->Index_tut(), 5);
  // Step 5 belongs neither to the stick, which acts at 0 and 2, nor to the action, which acts at
  // 1, 4 and 7, so both calls leave it alone.
  TutorialMenu::AdvanceAtStickStep();
  TutorialMenu::AdvanceAtActionStep();
  EXPECT_EQ(run.tutorial->Index_tut(), 5);
}

}  // namespace
}  // namespace tw::test
