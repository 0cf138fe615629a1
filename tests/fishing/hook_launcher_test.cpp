/*
 * Runs the hook launcher through whole dives in the hub and checks its path from idle to firing to
 * retracting and back to idle. Most tests begin with Launch, then force the retraction or wait for
 * it, and use HookAt to put the hook near the firing point, where one frame ends the dive. A table
 * pairs states with events, and the other tests cover pauses, the ad at the return, the tutorial,
 * broken templates, a scene load, the HUD and the drawn line. The sea is emptied before each test,
 * so no spawned fish can end up in the bag.
 */
#include "fishing/hook_launcher.hpp"

#include <gtest/gtest.h>

#include "ads/ads_control.hpp"
#include "ads/ads_fakes.hpp"
#include "ads/ads_manager.hpp"
#include "ads/remote_config_controller.hpp"
#include "content/sea_content.hpp"
#include "fishing/camera_manager.hpp"
#include "fishing/hook_attacking.hpp"
#include "fishing/hook_movement.hpp"
#include "fishing/hook_trail_manager.hpp"
#include "sea_fixture.hpp"
#include "ui/in_game_button.hpp"

namespace tw::test {
namespace {

class HookLauncherTest : public SeaFixture {
 protected:
  void SetUp() override {
    StartHub();
    // Comes after StartHub, since it can only remove fish and switch off spawners that the hub
    // already holds.
    EmptySea();
  }
  /// Launches from the fishing zone; a hook that came out is put 5 units down, away from home.
  void Launch() {
    StandAt(ZoneX(InterationsHandler::kFishingTrigger));
    Panel().InteractionButton();
    // A refused launch leaves no hook, so the tests of a full bag and of an unknown template can
    // use Launch too.
    if (Hook()) HookAt(5);
  }
  /// Puts the hook at the firing point's distance `d` below it and lets the launcher look.
  void HookAt(float d) {
    // A hook must be out here; callers that can't be sure of it test Hook() first.
    const Vec2 home = Hooks().firingPoint->Position();
    // Y grows upwards, so depth is taken away: with home at y = 2 and d = 5 the hook lands at y =
    // -3.
    Hook()->SetPosition({home.x, home.y - d});
    Frames(1);
  }
  // The depth limit of a dive is a time in seconds, not a distance, which is why the tests hand it
  // to Run.
  float MaxDepth() { return static_cast<float>(Stats().currentRod->maxDepthTime); }
};

TEST_F(HookLauncherTest, ALaunchSpawnsTheEquippedHookAtTheFiringPointWithTheGearsNumbers) {
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
  Launch();
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Firing);
  ASSERT_NE(Hook(), nullptr);
  // An instance bears its template's name plus "(Clone)", so the name shows which template was
  // used.
  EXPECT_EQ(Hook()->Name(), Stats().currentHook->gameObjectProjectile + "(Clone)");
  EXPECT_TRUE(log.Contains("hook spawn"));
  HookMovement* movement = Hooks().CurrentHookMovement();
  ASSERT_NE(movement, nullptr);
  EXPECT_FLOAT_EQ(movement->moveSpeed, static_cast<float>(Stats().currentRod->speed));
  EXPECT_FLOAT_EQ(movement->retractionSpeed, static_cast<float>(Stats().currentRod->retractionSpeed));
  EXPECT_EQ(Hooks().currentHookAttacking->damage, Stats().currentHook->damage);
  // The trail needs the launcher's own rod point, because the line on the way back starts there.
  EXPECT_EQ(Hooks().currentHookTrail->rod_point.Get(), Hooks().rodPoint.Get());
  EXPECT_FALSE(Hooks().currentHookAttacking->isRetracting);
  Frames(1);
  EXPECT_EQ(Hooks().light_2d->Position(), Hook()->Position());
}

// Every state meets every event: the state after it, and whether a hook is out.
struct Row {
  // Becomes the last part of the generated test's name, so it must be unique and hold only
  // letters, digits or underscores.
  const char* name;
  HookLauncherState from;
  // Must be one of the strings that Raise compares with; any other would raise nothing, and the
  // row would then check an untouched launcher.
  const char* event;
  HookLauncherState to;
  bool hook_out;
};

class HookLauncherTableTest : public HookLauncherTest, public ::testing::WithParamInterface<Row> {
 protected:
  // Firing is reached by a real launch, and Retracting by a launch plus a forced change of state,
  // so a hook is out in both. Idle still puts the player in the fishing zone, because the launch
  // event needs that place.
  void Reach(HookLauncherState state) {
    StandAt(ZoneX(InterationsHandler::kFishingTrigger));
    if (state == HookLauncherState::Idle) return;
    Launch();
    if (state == HookLauncherState::Retracting) Hooks().setLauncherState(HookLauncherState::Retracting);
  }
  void Raise(const std::string& event) {
    if (event == "play") Hooks().setLauncherState(HookLauncherState::Idle);
    if (event == "launch") Panel().InteractionButton();
    // Eight fish fill the bag. The launcher sees this while it updates, so a frame has to pass
    // before the state is read.
    if (event == "bag full") {
      AddCaught(8);
      Frames(1);
    }
    // The extra tenth of a second keeps rounding in the frame steps from leaving the dive just
    // short of its limit.
    if (event == "depth time") Run(MaxDepth() + 0.1);
    if (event == "home") {
      // While idle there is no hook to place, and the event is then just a frame. At 0.25 units
      // the hook counts as home for a retraction, while a firing hook at the same spot goes on
      // diving.
      if (Hook()) HookAt(0.25f);
      Frames(1);
    }
  }
};

TEST_P(HookLauncherTableTest, TheEventMovesTheLauncherAsItsTableSays) {
  const Row& row = GetParam();
  Reach(row.from);
  // Checks the start as well, so that a setup that went wrong is not taken for a wrong transition.
  ASSERT_EQ(Hooks().launcherState(), row.from);
  Raise(row.event);
  EXPECT_EQ(Hooks().launcherState(), row.to);
  EXPECT_EQ(Hooks().HasCurrentHook(), row.hook_out);
}

using S = HookLauncherState;
// In the row FiringHome, Launch leaves the hook 5 units down, Raise moves it to 0.25, and the
// state stays Firing with the hook out. RetractingHome moves it to the same place and ends Idle
// with no hook. The function at the end makes the row's name part of the test's name, so a failure
// tells which row broke.
INSTANTIATE_TEST_SUITE_P(States, HookLauncherTableTest,
                         ::testing::Values(Row{"IdlePlay", S::Idle, "play", S::Idle, false},
                                           Row{"IdleLaunch", S::Idle, "launch", S::Firing, true},
                                           Row{"IdleBagFull", S::Idle, "bag full", S::Idle, false},
                                           Row{"IdleDepthTime", S::Idle, "depth time", S::Idle, false},
                                           Row{"IdleHome", S::Idle, "home", S::Idle, false},
                                           Row{"FiringLaunch", S::Firing, "launch", S::Firing, true},
                                           Row{"FiringBagFull", S::Firing, "bag full", S::Retracting, true},
                                           Row{"FiringDepthTime", S::Firing, "depth time", S::Retracting, true},
                                           Row{"FiringHome", S::Firing, "home", S::Firing, true},
                                           Row{"RetractingLaunch", S::Retracting, "launch", S::Retracting, true},
                                           Row{"RetractingBagFull", S::Retracting, "bag full", S::Retracting, true},
                                           Row{"RetractingHome", S::Retracting, "home", S::Idle, false}),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST_F(HookLauncherTest, ALaunchWithAFullBagNeverLeavesTheBoat) {
  AddCaught(8);
  // Makes sure that the bag really is full, so the refusal below has that cause and no other.
  ASSERT_TRUE(Inventory().isUnscaledFishFull());
  Launch();
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
  EXPECT_EQ(Hook(), nullptr);
}

TEST_F(HookLauncherTest, TheDepthTimeCountsGameTimeOnly) {
  Launch();
  // With a limit of 10 seconds this runs 9.5, the 5 paused seconds add nothing, and the last 0.6
  // bring the dive to 10.1, just over the limit. If paused time counted, the hook would already be
  // retracting at the first check.
  Run(MaxDepth() - 0.5);
  GameManager::Instance()->CallPauseGame();
  Run(5);
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Firing);
  GameManager::Instance()->CallContinueGame();
  Run(0.6);
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Retracting);
  // Movement and attack each hold their own flag, and the launcher has to turn both when the dive
  // ends.
  EXPECT_TRUE(Hooks().CurrentHookMovement()->isRetracting);
  EXPECT_TRUE(Hooks().currentHookAttacking->isRetracting);
}

TEST_F(HookLauncherTest, APausedRetractionWaitsAndThenBringsTheHookHome) {
  Launch();
  Run(MaxDepth() + 0.1);
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Retracting);
  // Taken before the pause and compared exactly, so even a small move during the two paused
  // seconds would show.
  const Vec2 before = Hook()->Position();
  GameManager::Instance()->CallPauseGame();
  Run(2);
  EXPECT_EQ(Hook()->Position(), before);
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Retracting);
  GameManager::Instance()->CallContinueGame();
  // The pull back covers the dive's depth at the rod's retraction speed, well inside the dive's own time.
  Run(MaxDepth());
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
  EXPECT_EQ(Hooks().CurrentHookMovement(), nullptr);
  // The node itself has to be gone from the world, not only the launcher's reference to it.
  EXPECT_EQ(world.FindAllByTag("PlayerHook").size(), 0u);
}

TEST_F(HookLauncherTest, TheFastestRodLandsTheHookFromTenUnitsOut) {
  // Searches the authored rods for the highest speed, so the test keeps up when a faster rod is
  // added to the data.
  float fastest = 0;
  for (const auto& row : content::LoadedAuthoredData()->rods)
    fastest = std::max(fastest, static_cast<float>(row.rod->retractionSpeed));
  Launch();
  Hooks().setLauncherState(HookLauncherState::Retracting);
  // Replaces the speed copied at launch, which saves equipping that rod.
  Hooks().CurrentHookMovement()->retractionSpeed = fastest;
  HookAt(10);
  // At a speed of 20 the ten units take 0.5 seconds, and 0.1 is added as slack. Steps of 1/30
  // second make each move long, about 0.67 units at that speed, so the test shows that the hook
  // can't jump past home unnoticed.
  Run(10 / fastest + 0.1, 1.0 / 30);
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
}

TEST_F(HookLauncherTest, AtTutorialStepThreeOnlyAReturnWithAFishAdvances) {
  TutorialMenu::Instance()->index_tut = 3;
  Launch();
  Hooks().setLauncherState(HookLauncherState::Retracting);
  // At 0.1 units the single frame inside HookAt ends the dive, and the tutorial is judged at that
  // return. The launcher is idle again afterwards, which lets the second launch go out.
  HookAt(0.1f);
  EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), 3);
  Launch();
  // One fish does not fill the bag, so the retraction still has to be forced by hand.
  AddCaught(1);
  Hooks().setLauncherState(HookLauncherState::Retracting);
  HookAt(0.1f);
  EXPECT_EQ(TutorialMenu::Instance()->Index_tut(), 4);
}

TEST_F(HookLauncherTest, AnUnknownHookTemplateIsAnErrorAndTheLauncherStaysHome) {
  // Changes a copy of the equipped item, so the object that Stats pointed to before keeps its own
  // template name.
  auto broken = std::make_shared<HookItem>(*Stats().currentHook);
  broken->gameObjectProjectile = "hook_missing";
  Stats().currentHook = broken;
  Launch();
  EXPECT_TRUE(log.Contains("unknown template 'hook_missing'"));
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
  EXPECT_EQ(Hook(), nullptr);
}

TEST_F(HookLauncherTest, AHookWithoutItsAttackIsNamedAndTheDiveStillComesHome) {
  // Builds a hook that has its tag, movement and trail but no HookAttacking, so exactly one
  // component is absent when the launcher looks for them.
  world.Templates().Register("hook_no_attack", [](Node& node) {
    node.SetTag("PlayerHook");
    node.AddComponent<HookMovement>();
    node.AddComponent<HookTrailManager>();
  });
  auto broken = std::make_shared<HookItem>(*Stats().currentHook);
  broken->gameObjectProjectile = "hook_no_attack";
  Stats().currentHook = broken;
  Launch();
  EXPECT_TRUE(log.Contains("HookLauncher could not find a HookAttacking component in the current hook"));
  // Nothing of the gear was copied.
  EXPECT_FLOAT_EQ(Hooks().CurrentHookMovement()->moveSpeed, 5);
  // The dive must be able to end without the attack component, or the launcher would stay in this
  // state and refuse further launches.
  Hooks().setLauncherState(HookLauncherState::Retracting);
  HookAt(0.1f);
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
  // Gives the removal of the hook a frame of its own after the state has changed.
  Frames(1);
  EXPECT_EQ(Hook(), nullptr);
}

TEST_F(HookLauncherTest, ASceneLoadWithTheHookOutLeavesNoHookAndAFreshLauncher) {
  Launch();
  Run(1);
  // The load comes in the middle of a dive. Hooks() is asked anew afterwards, because a reference
  // kept from before could belong to the old scene.
  ASSERT_TRUE(world.LoadSceneNow(1));
  Frames(2);
  EXPECT_EQ(world.FindAllByTag("PlayerHook").size(), 0u);
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
  EXPECT_FALSE(Hooks().HasCurrentHook());
}

// A forced ad at the hook's return, with an interstitial ready, that stays on screen until the test closes it.
class HeldAdTest : public HookLauncherTest {
 protected:
  void SetUp() override {
    // The hub has to stand before the ad nodes are added to its world.
    HookLauncherTest::SetUp();
    auto* remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
    // With IsShow true and TimeShow at 0, the ad comes up at the first return of the hook.
    remote->ads_config = R"({"StructAds":{"ingame_hook_out":{"IsShow":true,"TimeShow":0}}})";
    remote->isFetching = false;
    auto* hub = world.CreateNode("AdsHub")->AddComponent<AdsControl>();
    network = world.CreateNode("Max")->AddComponent<FakeMaxSide>();
    network->fa = 1;
    hub->maxMediation = Handle<MaxSideStrategy>(network);
    hub->Init(R"({"TypeMediation":1})");
    // The manager's clock returns 1000 at each call, so nothing measured with it depends on the
    // real time.
    world.CreateNode("Ads")->AddComponent<AdsManager>([] { return 1000.0; })->Init();
    Frames(1);
  }
  /// The dive ends and the hook comes home; the ad goes on screen after its countdown.
  void ComeHome() {
    Hooks().setLauncherState(HookLauncherState::Retracting);
    HookAt(0.1f);
    // The launcher is idle before the ad is on screen, which is what makes a second launch
    // possible behind it. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
    // The 0.05 seconds put the last frame past the end of the fade and the countdown.
    Run(AdsManager::kFadeSeconds + AdsManager::kCountdownSeconds + 0.05);
  }
  // Belongs to its node in the world. Tests read from it what was shown, and close the ad through
  // it.
  FakeMaxSide* network = nullptr;
};

TEST_F(HeldAdTest, ARemovalHeldBackPastASecondLaunchTakesOnlyTheHookThatCameHome) {
  Launch();
  // A handle gives null once its node is destroyed, so the two handles show later which hook has
  // gone.
  const Handle<Node> first = Hook()->GetHandle();
  ComeHome();
  ASSERT_EQ(network->shown, std::vector<std::string>{"inter"});
  ASSERT_NE(first.Get(), nullptr) << "the removal waits for the ad";
  Launch();
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Firing);
  const Handle<Node> second = Hook()->GetHandle();
  ASSERT_NE(second.Get(), first.Get());

  // Closing the ad lets the waiting removal go on, and the next frame carries it out. It must take
  // the hook that came home; taking whichever hook is current at that moment would destroy the
  // second one during its dive.
  network->Close();
  Frames(1);
  EXPECT_EQ(first.Get(), nullptr);
  ASSERT_NE(second.Get(), nullptr);
  EXPECT_EQ(Hooks().CurrentHook(), second.Get());
  ASSERT_NE(Hooks().CurrentHookMovement(), nullptr);
  EXPECT_EQ(&Hooks().CurrentHookMovement()->GetNode(), second.Get());
  // The second dive must still end by its own time limit and then come home without help from
  // HookAt.
  Run(MaxDepth() + 0.1);
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Retracting);
  Run(MaxDepth());
  EXPECT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
}

TEST_F(HookLauncherTest, TheHudIsUsableOnlyWhileTheLauncherIsIdle) {
  InGameButton* hud = world.FindComponent<InGameButton>();
  ASSERT_NE(hud, nullptr);
  // Usable means that the four buttons are present and can be pressed and that the instructions
  // are hidden. A button without a target counts as unusable.
  auto usable = [&] {
    for (const Handle<Button>& button : {hud->shopButton, hud->collectionButton, hud->mapButton, hud->pauseButton})
      if (!button.Get() || !button->Interactable()) return false;
    return !hud->instructions->ActiveFlag();
  };
  EXPECT_TRUE(usable());
  Launch();
  EXPECT_FALSE(usable());
  EXPECT_TRUE(hud->instructions->ActiveFlag());
  Run(MaxDepth() + 0.1);
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Retracting);
  EXPECT_FALSE(usable()) << "nor while the hook comes back";
  HookAt(0.1f);
  EXPECT_TRUE(usable());
}

// Something else may switch the HUD on while a hook is out (a popup that closes): the dive holds it off, and the
// dive hook's swim-out counts as out.
TEST_F(HookLauncherTest, TheHudStaysUnusableForTheWholeDiveAndTheSwimOut) {
  InGameButton* hud = world.FindComponent<InGameButton>();
  ASSERT_NE(hud, nullptr);
  auto usable = [&] { return hud->shopButton->Interactable() && !hud->instructions->ActiveFlag(); };
  Launch();
  hud->EnableFishingButton();
  // Shows that the HUD really was switched on, so the check after the next frame can only pass if
  // that frame switched it off.
  ASSERT_TRUE(usable());
  Frames(1);
  EXPECT_FALSE(usable()) << "the next frame of the dive switches it off again";

  Hooks().setLauncherState(HookLauncherState::Retracting);
  HookAt(0.1f);
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Idle);
  ASSERT_TRUE(usable());
  for (const auto& row : content::LoadedAuthoredData()->hooks)
    if (row.hook->IsDiveHook()) Stats().EquipHookUpgrade(row.hook);
  StandAt(ZoneX(InterationsHandler::kFishingTrigger));
  Panel().InteractionButton();
  // The dive hook leaves the state at Idle until its swim-out ends, within 1.1 seconds here, so
  // Idle alone does not mean that the HUD may be used.
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Idle) << "still swimming out";
  EXPECT_FALSE(usable());
  Run(1.1);
  ASSERT_EQ(Hooks().launcherState(), HookLauncherState::Firing);
  EXPECT_FALSE(usable());
}

TEST_F(HookLauncherTest, TheDiveHookHidesTheRodAndTurnsRoundWithoutALine) {
  for (const auto& row : content::LoadedAuthoredData()->hooks)
    if (row.hook->IsDiveHook()) Stats().EquipHookUpgrade(row.hook);
  EXPECT_FALSE(Shown("Rod"));
  // Sets the state directly, which gets the hook out at once and skips the swim-out.
  Hooks().setLauncherState(HookLauncherState::Firing);
  Frames(1);
  HookTrailManager* trail = Hooks().currentHookTrail.Get();
  ASSERT_NE(trail, nullptr);
  EXPECT_FALSE(trail->lineRenderer->Enabled());
  Hooks().setLauncherState(HookLauncherState::Retracting);
  // No frame runs between the change of state and these checks, so the turn has to happen inside
  // setLauncherState.
  EXPECT_TRUE(trail->spr_hook->flip_x);
  EXPECT_TRUE(trail->lineRenderer->Enabled());
  const auto points = trail->lineRenderer->WorldPoints();
  // The line is switched on, but its first and last points are the same, so it has no length to be
  // seen.
  EXPECT_EQ(points.front(), points.back());
}

TEST_F(HookLauncherTest, TheLineRunsFromTheRodTipToTheHookOnTheWayBack) {
  Launch();
  Run(1);
  Hooks().setLauncherState(HookLauncherState::Retracting);
  Frames(1);
  LineRenderer* line = Hooks().currentHookTrail->lineRenderer.Get();
  const auto points = line->WorldPoints();
  // The way back is drawn as one straight piece, with the rod tip as point 0 and the hook's own
  // point as point 1. The trail renderer is off by then, so the two are not drawn together.
  ASSERT_EQ(points.size(), 2u);
  EXPECT_FLOAT_EQ(points[0].x, Hooks().rodPoint->Position().x);
  EXPECT_FLOAT_EQ(points[1].y, Hooks().currentHookTrail->hookPoint->Position().y);
  EXPECT_FALSE(Hooks().currentHookTrail->trailRenderer->Enabled());
}

}  // namespace
}  // namespace tw::test
