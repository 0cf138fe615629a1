/*
 * Plays the hub scene through a fixture that fills the inventory, stands the player at a zone,
 * moves the stick and runs frames, then checks what the game offers and what it refuses. The
 * inventory and the launcher state decide whether a zone is offered; the panel turns the offer
 * into a button or, for feeding, a belt; a press then moves the launcher on or changes the scene.
 * Most changes are read back after a frame or two, since the offer is worked out as frames run.
 * The later tests cover pausing, the particle pool and a camera rig that outlives the scene it
 * came from.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/hub_fixture.hpp"
#include "fishing/camera_manager.hpp"
#include "platform/camera/camera_shake.hpp"
#include "platform/physics/collider2d.hpp"
#include "state/player_stats.hpp"

namespace tw::test {
namespace {

class HubZonesTest : public HubFixture {
 protected:
  void SetUp() override { StartHub(); }

  // Sets the inventory to exact counts by clearing both lists before adding, so a table of cases
  // can run in one hub without fish left over from the case before. The tests here depend on how
  // many dishes there are, so all of them are added alike.
  void Fill(int caught, int dishes) {
    Inventory().unscaledFish.clear();
    Inventory().scaledFish.clear();
    AddCaught(caught);
    for (int i = 0; i < dishes; ++i) AddDish(100);
  }
};

TEST_F(HubZonesTest, TheWalkerTheManagerAndThePanelHoldTheOneWalkerOfTheHub) {
  PlayerMovement* walker = PlayerMovement::Instance();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(GameManager::Instance()->Player_movement(), walker);
  EXPECT_EQ(Panel().playerMovement.Get(), walker);
  EXPECT_EQ(Launcher().launcherState(), HookLauncherState::Idle);
  for (const char* name : {"Fishing Trigger", "Scaling Trigger", "Feeding Trigger", "CameraBounds", "SeaTop",
                           "SeaBottom", "SeaLeft", "SeaRight", "Main Camera"})
    EXPECT_NE(world.FindByName(name), nullptr) << name;
  EXPECT_NE(world.FindByTag("PlayerBoat"), nullptr);
  EXPECT_FALSE(log.Contains("failed"));
}

struct ZoneCase {
  std::string_view zone;
  int caught;
  int dishes;
  bool offered;
};

// Read as rules, the table says that fishing needs room for another catch and ignores the dishes
// (2 caught with 3 dishes is offered, 3 caught is not), scaling needs a catch and room for a dish
// (1 caught with 2 dishes is offered, with 3 it is not), and feeding needs a dish.
TEST_F(HubZonesTest, AZoneIsOfferedOnlyWhileItsConditionHolds) {
  // The bag holds 3 of each kind.
  const ZoneCase cases[] = {
      {InterationsHandler::kFishingTrigger, 0, 0, true},  {InterationsHandler::kFishingTrigger, 2, 3, true},
      {InterationsHandler::kFishingTrigger, 3, 0, false}, {InterationsHandler::kScalingTrigger, 0, 0, false},
      {InterationsHandler::kScalingTrigger, 1, 0, true},  {InterationsHandler::kScalingTrigger, 1, 2, true},
      {InterationsHandler::kScalingTrigger, 1, 3, false}, {InterationsHandler::kFeedingTrigger, 3, 0, false},
      {InterationsHandler::kFeedingTrigger, 0, 1, true},
  };
  for (const ZoneCase& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " caught " + std::to_string(c.caught) + " dishes " + std::to_string(c.dishes));
    Fill(c.caught, c.dishes);
    StandAt(ZoneX(c.zone));
    // Feeding is offered through the belt and the other two zones through the button, so an
    // offered case shows one of them and must not show the other.
    const bool feeding = c.zone == InterationsHandler::kFeedingTrigger;
    EXPECT_EQ(Shown(std::string(c.zone) + " Indicator"), c.offered);
    EXPECT_EQ(ButtonShown(), c.offered && !feeding);
    EXPECT_EQ(Panel().is_active_belt, c.offered && feeding);
    EXPECT_EQ(Zones().lastInteraction.has_value(), c.offered);
    if (c.offered) {
      EXPECT_EQ(*Zones().lastInteraction, c.zone);
    }
    // At x = 0 nothing may be offered whatever the inventory holds. This checks that leaving
    // withdraws the offer, and it lets the next case start without one.
    StandAt(0);
    EXPECT_FALSE(Zones().lastInteraction.has_value());
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(Panel().is_active_belt);
  }
}

TEST_F(HubZonesTest, TheOfferFollowsTheInventoryOnlyWhileTheLauncherIsIdle) {
  Fill(2, 0);
  StandAt(ZoneX(InterationsHandler::kFishingTrigger));
  ASSERT_TRUE(ButtonShown());
  // The third fish fills the bag (2 + 1 = 3) while the player stands still, so the offer has to
  // end because of the inventory and not because the zone was left.
  AddCaught(1);
  Frames(2);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(Shown("Fishing Trigger Indicator"));

  // The three fish from above are still there and no dish is, which is what makes scaling
  // available here.
  StandAt(ZoneX(InterationsHandler::kScalingTrigger));
  ASSERT_TRUE(ButtonShown());
  Launcher().setLauncherState(HookLauncherState::Firing);
  // Takes away the reason for the scaling offer while the launcher is busy. The indicator staying
  // on shows that the condition is not applied again until the launcher is back to Idle.
  Inventory().unscaledFish.clear();
  Frames(2);
  // Out fishing the zone keeps its indicator; the panel hides the button while the launcher is not idle.
  EXPECT_TRUE(Shown("Scaling Trigger Indicator"));
  EXPECT_FALSE(ButtonShown());
  Launcher().setLauncherState(HookLauncherState::Idle);
  Frames(2);
  EXPECT_FALSE(Shown("Scaling Trigger Indicator"));
}

TEST_F(HubZonesTest, SwitchingTheZonesOffEndsTheOfferAndOnBringsItBack) {
  StandAt(ZoneX(InterationsHandler::kFishingTrigger));
  ASSERT_TRUE(ButtonShown());
  // The player does not move for the rest of this test. Switching the zones back on must therefore
  // find a player who is already inside, without a new entry into the zone.
  GameManager::Instance()->DeactiveTrigger();
  Frames(2);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(Shown("Fishing Trigger Indicator"));
  EXPECT_FALSE(Zones().lastInteraction.has_value());
  GameManager::Instance()->ActiveTrigger();
  Frames(2);
  EXPECT_TRUE(ButtonShown());
  EXPECT_EQ(*Zones().lastInteraction, InterationsHandler::kFishingTrigger);
}

TEST_F(HubZonesTest, ProcessingIsRefusedWhileTheDishQueueIsFull) {
  Fill(1, 3);
  // Calls the walker directly, past the button that a full queue would hide, so the refusal has to
  // come from the walker itself. With three dishes the scene must still be the hub a frame later.
  Walker().BeginScaling();
  Frames(1);
  EXPECT_EQ(world.ActiveSceneName(), "1_Hub World");
  // Two dishes leave room for one more, and the same fish can now be processed through the normal
  // press.
  Inventory().scaledFish.pop_back();
  StandAt(ZoneX(InterationsHandler::kScalingTrigger));
  ASSERT_TRUE(ButtonShown());
  Panel().InteractionButton();
  Frames(1);
  EXPECT_EQ(world.ActiveSceneName(), "2_Processing");
}

// One row of the feeding table: whether a counter exists, whether its customer waits, and whether
// the walker is already marked as feeding, followed by the expected outcome. The text is used for
// the failure trace.
struct FeedCase {
  const char* what;
  bool counter;
  bool waiting;
  bool already_feeding;
  bool fed;
};

// The callback handed to BeginFeeding stands for taking the dish. It must run exactly when the
// feeding starts, so a refused attempt costs the player nothing.
TEST_F(HubZonesTest, AFeedingStartsOnlyForAWaitingCustomerAndOnlyThenTakesTheDish) {
  const FeedCase cases[] = {
      {"no customer manager", false, false, false, false},
      {"customer walking", true, false, false, false},
      {"a feeding runs", true, true, true, false},
      {"customer waiting", true, true, false, true},
  };
  for (const FeedCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCounter* counter = nullptr;
    if (c.counter) {
      counter = world.CreateNode("Counter")->AddComponent<FakeCounter>();
      counter->waiting = c.waiting;
    }
    Walker().is_feeding = c.already_feeding;
    int raised = 0;
    Walker().FeedingCustomer.Add([&] { ++raised; });
    bool continued = false;
    Walker().BeginFeeding(Species()->Clone(), [&] { continued = true; });
    EXPECT_EQ(continued, c.fed);
    EXPECT_EQ(raised, c.fed ? 1 : 0);
    // A refusal must leave the flag as it was: in the third case it was set beforehand and stays
    // true, while in the first two it stays false.
    EXPECT_EQ(Walker().is_feeding, c.fed || c.already_feeding);
    if (counter) {
      EXPECT_EQ(counter->fed.size(), c.fed ? 1u : 0u);
    }
    // The handler holds a reference to the counter variable of this loop pass. Left in place, it
    // would be called in the next case after that variable is gone.
    Walker().FeedingCustomer.Clear();
    if (counter) world.Destroy(&counter->GetNode());
    Frames(1);
  }
}

struct RouteCase {
  HookLauncherState state;
  bool walker_written;
};

TEST_F(HubZonesTest, TheStickDrivesTheBoatOnlyWhileIdle) {
  const RouteCase cases[] = {{HookLauncherState::Idle, true},
                             {HookLauncherState::Inactive, false},
                             {HookLauncherState::Firing, false},
                             {HookLauncherState::Retracting, false}};
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    Launcher().setLauncherState(c.state);
    // 0.25 is neither a stick position used here nor the resting zero, so finding it unchanged
    // proves that nothing was written, not even a reset to 0.
    Walker().moveDirection = 0.25f;
    Stick().Horizontal = -1;
    Stick().Vertical = 1;
    Frames(2);
    EXPECT_FLOAT_EQ(Walker().moveDirection, c.walker_written ? -1.0f : 0.25f);
    Stick().Horizontal = 0;
    Stick().Vertical = 0;
  }
}

// The stick at -1 lowers x but sets WalkDirection to 1, so the direction carries the opposite sign
// of the stick. Code that reads WalkDirection must not take it for the sign of the movement along
// x.
TEST_F(HubZonesTest, ThePlayerWalksAgainstTheStickSignAndStopsAtTheBounds) {
  const float start = Walker().GetNode().LocalPosition().x;
  Stick().Horizontal = -1;
  Frames(10);
  EXPECT_LT(Walker().GetNode().LocalPosition().x, start);
  EXPECT_EQ(Walker().WalkDirection, 1);
  Stick().Horizontal = 1;
  Frames(10);
  EXPECT_EQ(Walker().WalkDirection, -1);
  Stick().Horizontal = 0;
  Frames(2);
  EXPECT_EQ(Walker().WalkDirection, 0);

  Stick().Horizontal = -1;
  // Five seconds are meant to carry the walker all the way to the bound, where x must equal
  // leftBound. The stick is still held, so the direction stays 1 although the walker no longer
  // moves.
  Run(5);
  EXPECT_FLOAT_EQ(Walker().GetNode().LocalPosition().x, Walker().leftBound);
  EXPECT_EQ(Walker().WalkDirection, 1);

  // Out fishing the walker freezes and keeps its direction.
  Launcher().setLauncherState(HookLauncherState::Firing);
  // Pushes away from the bound, so a walker that was not frozen would show it twice: x would leave
  // leftBound and the direction would turn to -1.
  Stick().Horizontal = 1;
  Frames(10);
  EXPECT_FLOAT_EQ(Walker().GetNode().LocalPosition().x, Walker().leftBound);
  EXPECT_EQ(Walker().WalkDirection, 1);
}

TEST_F(HubZonesTest, TheActionButtonLaunchesFromTheFishingZoneAndAdvancesTheTutorial) {
  TutorialMenu::Instance()->index_tut = 1;
  StandAt(ZoneX(InterationsHandler::kFishingTrigger));
  Panel().InteractionButton();
  EXPECT_EQ(Launcher().launcherState(), HookLauncherState::Firing);
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), 2);
  // The fallback of -1 tells a missing entry apart from a stored step, so this proves that the new
  // step was saved and not merely held in memory.
  EXPECT_EQ(store->GetInt("Tutorial", -1), 2);
  // A press while the hook is out does nothing.
  Panel().InteractionButton();
  EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), 2);
}

TEST_F(HubZonesTest, AtStepFourTheProcessingPressStoresFiveBeforeTheHubGoes) {
  TutorialMenu::Instance()->index_tut = 4;
  Fill(1, 0);
  StandAt(ZoneX(InterationsHandler::kScalingTrigger));
  Panel().InteractionButton();
  // Read before any frame runs, while the hub is still loaded. After the next frame the tutorial
  // menu and the manager are gone, so the step has to be saved by the press itself.
  EXPECT_EQ(store->GetInt("Tutorial", -1), 5);
  Frames(1);
  EXPECT_EQ(world.ActiveSceneName(), "2_Processing");
  EXPECT_EQ(TutorialMenu::Instance(), nullptr);
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(HubZonesTest, TheDiveHookSwimsOutForOneSecondOfRealTimeEvenWhilePaused) {
  auto* stats = PlayerStats::Instance();
  // Picks the dive hook from the loaded data instead of naming it; with several, the last one
  // wins. The assertion that follows stops the test if the data holds none.
  for (const auto& row : content::LoadedAuthoredData()->hooks)
    if (row.hook->IsDiveHook()) stats->currentHook = row.hook;
  ASSERT_TRUE(stats->currentHook->IsDiveHook());
  int swims = 0;
  Walker().Swimming.Add([&] { ++swims; });
  StandAt(ZoneX(InterationsHandler::kFishingTrigger));
  Panel().InteractionButton();
  EXPECT_EQ(swims, 1);
  EXPECT_TRUE(Walker().Is_swiming());
  EXPECT_EQ(Launcher().launcherState(), HookLauncherState::Idle);
  // A second press during the swim-out does nothing.
  Panel().InteractionButton();
  EXPECT_EQ(swims, 1);
  GameManager::Instance()->CallPauseGame();
  // The two waits stand on either side of the one second: 0.9 is too early and 0.9 + 0.15 = 1.05
  // is past it. The game is paused throughout, so a timer on scaled time would never get there.
  Run(0.9);
  EXPECT_EQ(Launcher().launcherState(), HookLauncherState::Idle);
  Run(0.15);
  EXPECT_EQ(Launcher().launcherState(), HookLauncherState::Firing);
  EXPECT_FALSE(Walker().Is_swiming());

  // A walker gone during the swim-out takes its launch with it.
  HookLauncherPort& launcher = Launcher();
  launcher.setLauncherState(HookLauncherState::Idle);
  Panel().InteractionButton();
  Run(0.5);
  // The walker goes half a second into the second swim. The full second that follows runs well
  // past the moment of the launch, so a launch that was still pending would show.
  world.Destroy(&Walker().GetNode());
  Run(1);
  EXPECT_EQ(launcher.launcherState(), HookLauncherState::Idle);
}

TEST_F(HubZonesTest, PausingHoldsUntilOneStartWhateverTheNumberOfPauses) {
  GameManager& manager = *GameManager::Instance();
  auto* shake = world.FindComponent<CameraShake>();
  shake->Start();
  // Two pauses are undone by a single start below, so the pause is a flag and not a count that
  // callers have to balance.
  manager.CallPauseGame();
  manager.CallPauseGame();
  EXPECT_TRUE(manager.Is_pause());
  EXPECT_FALSE(shake->IsShaking());
  EXPECT_EQ(world.TimeScale(), 0);
  // The end of an ad break puts the scale back; the flag stays the popup's until it closes.
  world.SetTimeScale(1);
  EXPECT_TRUE(manager.Is_pause());
  manager.CallStartGame();
  EXPECT_FALSE(manager.Is_pause());
  EXPECT_EQ(world.TimeScale(), 1);

  manager.CallPauseGame();
  // Loads the hub again while paused: neither the flag nor the zero time scale may carry over. The
  // manager is fetched anew below because the reference above belongs to the scene that was left.
  ASSERT_TRUE(world.LoadSceneNow(1));
  Frames(1);
  EXPECT_FALSE(GameManager::Instance()->Is_pause());
  EXPECT_EQ(world.TimeScale(), 1);
}

TEST_F(HubZonesTest, TheBloodPoolGrowsOnlyWhileEveryBurstStillPlays) {
  GameManager& manager = *GameManager::Instance();
  manager.CreatParBlood(0, -3, 0);
  manager.CreatParBlood(1, -3, 0);
  ASSERT_EQ(manager.list_par_blood.size(), 2u);
  // The first two bursts were made back to back, so the second could not reuse the first and the
  // list grew to two. After this wait they have ended, and the third call must take the first
  // entry and move it to x = 2.
  Run(1.5);
  manager.CreatParBlood(2, -3, 0);
  EXPECT_EQ(manager.list_par_blood.size(), 2u);
  EXPECT_TRUE(manager.par_blood_clone.SameAs(manager.list_par_blood[0]));
  EXPECT_FLOAT_EQ(manager.par_blood_clone->GetNode().Position().x, 2);
  manager.CreatParPlusFish(0, -4, 0);
  ASSERT_TRUE(manager.par_plus_clone);
  // Unlike the blood bursts, which stay in a list for reuse, the plus effect is gone after this
  // wait and its handle turns empty.
  Run(2);
  EXPECT_FALSE(manager.par_plus_clone);
}

TEST_F(HubZonesTest, AfterTheProcessingSceneTheRigAndTheManagersServeTheNewHub) {
  CameraManager* rig = CameraManager::Instance();
  ASSERT_NE(rig, nullptr);
  rig->resetCameraZoom(1);
  ASSERT_TRUE(world.LoadSceneNow(2));
  Frames(2);
  EXPECT_EQ(GameManager::Instance(), nullptr);
  EXPECT_EQ(PlayerMovement::Instance(), nullptr);
  EXPECT_EQ(TutorialMenu::Instance(), nullptr);
  // These calls reach the rig in a scene without the hub's manager or walker, and one passes no
  // target. They check that the rig copes alone and that running on afterwards leaves it usable.
  rig->ShakeCamera();
  rig->StopShakeCamera();
  rig->ChangeCameraTarget(nullptr, CameraBlendStyle::Linear, 1);
  rig->resetCameraZoom(1);
  Run(1.2);
  ASSERT_TRUE(world.LoadSceneNow(1));
  Frames(2);
  EXPECT_EQ(CameraManager::Instance(), rig);
  EXPECT_EQ(world.FindComponents<CameraManager>().size(), 1u);
  // The confiner has to point at the collider of the hub just loaded. The rig was kept from the
  // earlier hub, so a reference it did not renew would still mean the old scene's bounds.
  EXPECT_EQ(world.FindComponent<CameraConfiner>()->Bounds(),
            world.FindByTag("CameraBounds")->GetComponent<Collider2D>());
  EXPECT_EQ(GameManager::Instance()->Player_movement(), PlayerMovement::Instance());
  EXPECT_EQ(Launcher().launcherState(), HookLauncherState::Idle);
  EXPECT_FALSE(Walker().Is_feeding());
}

}  // namespace
}  // namespace tw::test
