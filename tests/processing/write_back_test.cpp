/*
 * Checks what the bag and the dish queue hold after the player leaves the confirm panel. The
 * parameterized suite crosses the cooking result, room in the queue and the way out. The single
 * tests then repeat the presses and use the default fish over two visits. Both read the inventory
 * after the scene may have been replaced, so anything needed from the old scene is saved
 * beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "processing/done_scaling_button.hpp"
#include "processing_fixture.hpp"

namespace tw::test {
namespace {

enum class Leave { NextFish, BackToBoat, BackToScene };

// One row of the table: marker picks the cooking result, and the two counts are what remains in
// the bag and what is gained in the queue. The name becomes the test's suffix.
struct WriteBackCase {
  const char* name;
  float marker;
  bool queue_full;
  Leave leave;
  int caught_after;  // of the two caught fish
  int dishes_added;  // to the dishes there were
  const char* scene_after;
};

class WriteBack : public ProcessingFixture, public ::testing::WithParamInterface<WriteBackCase> {};

// Two caught fish; the dish queue empty or at capacity. Only a ripe dish that finds room ends the fish's stay in
// the bag; a raw or burnt one leaves the bag without a dish once the player moves on.
TEST_P(WriteBack, TheBagAndTheDishQueueAfterLeaving) {
  const WriteBackCase& c = GetParam();
  StartHub();
  AddCaught(Species(0));
  AddCaught(Species(1));
  const int dishes_before = c.queue_full ? Capacity() : 0;
  AddDishes(dishes_before);
  EnterProcessing();
  EXPECT_EQ(Inventory().GetUnscaledFishList().size(), 2u) << "arrival takes no fish from the bag";
  ScrapeAll();
  // Read before leaving, because Scene() may afterwards return the manager of a freshly loaded
  // scene.
  const float total = Scene().totalValue;
  CookAt(c.marker);
  ConfirmDoneUI* panel = Panel();
  ASSERT_NE(panel, nullptr);
  switch (c.leave) {
    case Leave::NextFish: panel->OnNextFish(); break;
    case Leave::BackToBoat: panel->OnReturnToBoat(); break;
    case Leave::BackToScene: panel->OnBack(); break;
  }
  Frames(2);
  EXPECT_EQ(world.ActiveSceneName(), c.scene_after);
  const auto& caught = Inventory().GetUnscaledFishList();
  ASSERT_EQ(static_cast<int>(caught.size()), c.caught_after);
  // Holds for both outcomes: with two fish left the second is last, and with one left it must be
  // the second, which proves that the cooked fish was the one removed.
  EXPECT_EQ(caught.back()->displayName, Species(1)->displayName);
  const auto& dishes = Inventory().GetScaledFishList();
  ASSERT_EQ(static_cast<int>(dishes.size()), dishes_before + c.dishes_added);
  if (c.dishes_added == 1) {
    EXPECT_EQ(dishes.back()->displayName, Species(0)->displayName);
    // A dish is worth at least 5: a total of 3 would be stored as 5, a total of 12 as 12.
    EXPECT_FLOAT_EQ(dishes.back()->value, std::max(total, 5.0f));
  }
}

// With room, a ripe fish turns into a dish on next fish or boat, so two caught become one. With a
// full queue a ripe fish stays in the bag on either way out, while a raw or burnt one is lost on
// the boat but kept on next fish. Going back changes nothing in any row that uses it. For example,
// RawFullBoat ends with one caught fish and RawFullNext with two.
INSTANTIATE_TEST_SUITE_P(
    Results, WriteBack,
    ::testing::Values(WriteBackCase{"RipeRoomNext", 0.5f, false, Leave::NextFish, 1, 1, "2_Processing"},
                      WriteBackCase{"RipeRoomBoat", 0.5f, false, Leave::BackToBoat, 1, 1, "1_Hub World"},
                      WriteBackCase{"RipeRoomBack", 0.5f, false, Leave::BackToScene, 2, 0, "2_Processing"},
                      WriteBackCase{"RipeFullNext", 0.5f, true, Leave::NextFish, 2, 0, "2_Processing"},
                      WriteBackCase{"RipeFullBoat", 0.5f, true, Leave::BackToBoat, 2, 0, "1_Hub World"},
                      WriteBackCase{"RipeFullBack", 0.5f, true, Leave::BackToScene, 2, 0, "2_Processing"},
                      WriteBackCase{"RawRoomNext", 0.1f, false, Leave::NextFish, 1, 0, "2_Processing"},
                      WriteBackCase{"RawRoomBoat", 0.1f, false, Leave::BackToBoat, 1, 0, "1_Hub World"},
                      WriteBackCase{"RawRoomBack", 0.1f, false, Leave::BackToScene, 2, 0, "2_Processing"},
                      WriteBackCase{"RawFullNext", 0.1f, true, Leave::NextFish, 2, 0, "2_Processing"},
                      WriteBackCase{"RawFullBoat", 0.1f, true, Leave::BackToBoat, 1, 0, "1_Hub World"},
                      WriteBackCase{"BurntRoomNext", 0.9f, false, Leave::NextFish, 1, 0, "2_Processing"},
                      WriteBackCase{"BurntRoomBoat", 0.9f, false, Leave::BackToBoat, 1, 0, "1_Hub World"},
                      WriteBackCase{"BurntFullNext", 0.9f, true, Leave::NextFish, 2, 0, "2_Processing"},
                      WriteBackCase{"BurntFullBoat", 0.9f, true, Leave::BackToBoat, 1, 0, "1_Hub World"}),
    [](const auto& info) { return std::string(info.param.name); });

class WriteBackOnce : public ProcessingFixture {};

// CookAt has already opened the panel, so both clicks on the done button must leave it the single
// one. The two returns and the direct write-back follow with no frame between them, yet one dish
// is stored and one fish leaves the bag.
TEST_F(WriteBackOnce, ASecondPanelAndASecondPressWriteNothingMore) {
  StartHub();
  AddCaught(Species(0));
  AddCaught(Species(1));
  EnterProcessing();
  ScrapeAll();
  CookAt(0.5f);
  DoneScalingButton* done = Scene().obj_done_button.Get()->GetComponent<DoneScalingButton>();
  done->OnDoneButtonClick();
  done->OnDoneButtonClick();
  Frames(1);
  EXPECT_EQ(world.FindComponents<ConfirmDoneUI>().size(), 1u);
  ConfirmDoneUI* panel = Panel();
  panel->OnReturnToBoat();
  panel->OnReturnToBoat();
  Scene().SetFishScaledValue();
  Frames(2);
  EXPECT_EQ(Inventory().GetScaledFishList().size(), 1u);
  EXPECT_EQ(Inventory().GetUnscaledFishList().size(), 1u);
}

TEST_F(WriteBackOnce, TheDefaultFishIsClonedForEveryVisitAndTakesNothingFromTheBag) {
  StartHub();
  EnterProcessing();
  EXPECT_TRUE(log.Contains("No fish found in inventory. Using default fish for testing."));
  // Holding the pointer keeps the definition alive across the scene loads, so it can be inspected
  // at the end.
  const std::shared_ptr<const FishItem> definition = Scene().defaultFish;
  ScrapeAll();
  CookAt(0.5f);
  Panel()->OnNextFish();
  Frames(1);
  EXPECT_EQ(Inventory().GetScaledFishList().size(), 0u) << "no caught fish waits: next fish only closes the panel";
  // The earlier press stored no dish, so the panel is opened again and the return to the boat
  // makes the write for this visit.
  Scene().obj_done_button.Get()->GetComponent<DoneScalingButton>()->OnDoneButtonClick();
  Frames(1);
  Panel()->OnReturnToBoat();
  Frames(1);
  EnterProcessing();
  ScrapeAll();
  CookAt(0.5f);
  Panel()->OnReturnToBoat();
  Frames(1);
  const auto& dishes = Inventory().GetScaledFishList();
  ASSERT_EQ(dishes.size(), 2u);
  // Pointer comparison: the two visits must yield separate objects, not one default fish stored
  // twice. The definition staying unscaled with value 0 shows that the marks went to the clones.
  EXPECT_NE(dishes[0], dishes[1]);
  EXPECT_FALSE(definition->scaled);
  EXPECT_EQ(definition->value, 0);
}

}  // namespace
}  // namespace tw::test
