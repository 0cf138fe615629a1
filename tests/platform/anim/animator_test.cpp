/*
 * Steps an Animator through frames of chosen length and checks its state, time, events, sprite and
 * transform against cooking_set.json, then checks that the controller loader turns bad files away.
 * The fixture loads that file and puts a sprite renderer, an event listener and the animator on
 * one node; the tests alternate requests such as SetTrigger or Play with calls to Frames, because
 * a trigger is taken only when a frame runs. Steps of 0.125 s are exact in binary floating point,
 * so times built from them can be compared with ==.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/anim/animation_events.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace tw::test {
namespace {

// Found through the path of this source file, so the source tree must be in place when the test
// runs.
const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path() / "data";

// Counts the events it hears and notes the clip time of each.
class EventEar : public Component {
 public:
  void OnCreate() override {
    for (const char* name : {"Tick", "Half", "ChangeFishBurn", "Done"})
      RegisterAnimationEvent(*this, name, [this, name] {
        // The Animator is looked up when the event fires, not at registration, because the fixture
        // adds this component before the animator.
        heard.push_back(name);
        at.push_back(GetNode().GetComponent<Animator>()->NormalizedTime());
      });
  }
  // Entry i here and entry i of `at` describe the same event, as long as neither list is cleared
  // alone.
  std::vector<std::string> heard;
  std::vector<float> at;
};

class AnimatorTest : public WorldFixture {
 protected:
  AnimatorTest() {
    // A failed load is reported with EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    ControllerLoad load = LoadAnimatorController(kData / "cooking_set.json");
    EXPECT_TRUE(load.Ok()) << load.error;
    node = world.CreateNode("cooking set");
    sprite = node->AddComponent<SpriteRenderer>();
    ear = node->AddComponent<EventEar>();
    animator = node->AddComponent<Animator>(load.controller);
  }
  // Counts since `heard` was last cleared. It reads through `ear`, so it must not be called once
  // that component is destroyed.
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(ear->heard.begin(), ear->heard.end(), name));
  }

  Node* node;
  SpriteRenderer* sprite;
  EventEar* ear;
  Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndListsItsClips) {
  EXPECT_TRUE(animator->HasController());
  EXPECT_EQ(animator->CurrentState(), "Idle");
  auto clips = animator->Clips();
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[1].name, "Burn");
  // 0.5 has an exact float value, so plain equality holds.
  EXPECT_EQ(clips[1].length, 0.5f);
  EXPECT_EQ(clips[2].name, "Burnt");
  EXPECT_FALSE(node->AddComponent<Animator>()->HasController());
}

// Frames of 0.1 s never land on 0.5 exactly: each event fires in the frame that passes it, once per pass.
TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTime) {
  Frames(29, 0.1);  // 2.9 s: three passes of the looping Idle clip have begun
  EXPECT_EQ(Count("Tick"), 3);
  EXPECT_EQ(Count("Half"), 3);
  for (std::size_t i = 0; i < ear->heard.size(); ++i) {
    // NormalizedTime counts whole passes too, so the floor is taken off: 1.6 becomes 0.6. The
    // small offset makes a rounded 1.99995 count as the start of pass 2 instead of the end of pass
    // 1. The tolerance below allows for hearing the event up to one frame late.
    float pass_time = ear->at[i] - std::floor(ear->at[i] + 1e-4f);
    if (ear->heard[i] == "Half") {
      EXPECT_NEAR(pass_time, 0.5f, 0.1f);
    }
  }
  // 2.5 s of clip in one frame, from 0.9 into a pass: three pass starts and two halves.
  ear->heard.clear();
  // The clip goes from 2.9 to 5.4 in this frame, passing starts at 3, 4 and 5 and halves at 3.5
  // and 4.5. Only `heard` was cleared, so from here on its entries no longer line up with `at`;
  // the checks just count names.
  animator->SetSpeed(10);
  Frames(1, 0.25);
  EXPECT_EQ(Count("Tick"), 3);
  EXPECT_EQ(Count("Half"), 2);
}

TEST_F(AnimatorTest, ATriggerLeadsToItsStateAndANonLoopingClipMovesOnAtItsEnd) {
  Frames(1, 0.1);
  animator->SetTrigger("Burn");
  EXPECT_TRUE(animator->IsTriggerSet("Burn"));
  // The frame that takes the trigger also plays the new clip, so Burn stands at 0.125 afterwards.
  // The next frame reaches 0.25 and the two after it 0.5, which is the clip's length.
  Frames(1, 0.125);
  EXPECT_EQ(animator->CurrentState(), "Burn");
  EXPECT_FALSE(animator->IsTriggerSet("Burn"));  // used up
  Frames(1, 0.125);
  EXPECT_EQ(Count("ChangeFishBurn"), 1);  // at 0.25
  Frames(2, 0.125);
  EXPECT_EQ(Count("Done"), 1);  // at the clip's end, then on to Burnt
  EXPECT_EQ(animator->CurrentState(), "Burnt");

  // Burnt has no "Burn" transition: the trigger waits until one takes it.
  animator->SetTrigger("Burn");
  Frames(3, 0.125);
  EXPECT_TRUE(animator->IsTriggerSet("Burn"));
  animator->SetTrigger("Reset");  // any state
  // Two frames are needed with both triggers set: this one takes Reset and ends in Idle, and the
  // next takes the waiting Burn.
  Frames(1, 0.125);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  Frames(1, 0.125);
  EXPECT_EQ(animator->CurrentState(), "Burn");  // the waiting trigger is taken from Idle
}

TEST_F(AnimatorTest, PlayingTheCurrentStateContinuesIt) {
  Frames(3, 0.125);
  // Without a second argument, Play leaves the current state's time alone, here 3 x 0.125 = 0.375.
  ASSERT_TRUE(animator->Play("Idle"));
  EXPECT_EQ(animator->StateTime(), 0.375f);
  ASSERT_TRUE(animator->Play("Idle", IfCurrent::RestartIfFinished));  // a looping clip never finishes
  EXPECT_EQ(animator->StateTime(), 0.375f);
  ASSERT_TRUE(animator->Play("Idle", IfCurrent::Restart));
  EXPECT_EQ(animator->StateTime(), 0.0f);
}

TEST_F(AnimatorTest, AFinishedClipRestartsOnlyWhenAsked) {
  // A copy is edited, so the controller the animator was given stays as loaded. Index 1 is Burn,
  // the same place it has in the clip list.
  auto once = std::make_shared<AnimatorController>(*animator->Controller());
  once->states[1].transitions.clear();  // Burn stays at its end
  animator->SetController(once);
  ASSERT_TRUE(animator->Play("Burn"));
  // 0.625 s is past Burn's 0.5 s, and with no transition left the state stays current and
  // finished.
  Frames(5, 0.125);
  ASSERT_TRUE(animator->IsFinished());
  animator->Play("Burn");
  EXPECT_TRUE(animator->IsFinished());
  EXPECT_EQ(Count("Done"), 1);
  animator->Play("Burn", IfCurrent::RestartIfFinished);
  EXPECT_FALSE(animator->IsFinished());
  // Four frames make exactly 0.5 s, so the restarted clip reaches its end and fires Done a second
  // time.
  Frames(4, 0.125);
  EXPECT_EQ(Count("Done"), 2);
  EXPECT_FALSE(animator->Play("Nope"));
  EXPECT_TRUE(log.Contains("controller 'cooking_set' has no state 'Nope'"));
}

TEST_F(AnimatorTest, ClipsSetSpriteFramesAndTransformKeys) {
  // No frame has been run by the test yet: the first sprite is in place as soon as the animator
  // has its controller.
  EXPECT_EQ(sprite->sprite->path, "processing/cutting_board.svg");
  Frames(5, 0.125);
  EXPECT_EQ(sprite->sprite->path, "processing/fire.svg");
  animator->Play("Burn");
  Frames(1, 0.125);
  // Position moves evenly between keys: x is 0.5 at 0.125 s and 1.0 at 0.25 s.
  EXPECT_NEAR(node->LocalPosition().x, 0.5f, 1e-5);
  EXPECT_NEAR(node->LocalPosition().y, -0.25f, 1e-5);
  EXPECT_EQ(node->LocalRotation(), 90);  // one key holds
  Frames(1, 0.125);
  EXPECT_NEAR(node->LocalPosition().x, 1.0f, 1e-5);
}

TEST_F(AnimatorTest, SpeedAndClockScaleTheAdvance) {
  animator->SetSpeed(2);
  // Clip time advances by frame time times speed: 0.125 x 2 = 0.25.
  Frames(1, 0.125);
  EXPECT_EQ(animator->StateTime(), 0.25f);
  animator->SetSpeed(0);
  Frames(2, 0.125);
  EXPECT_EQ(animator->StateTime(), 0.25f);
  animator->SetSpeed(1);
  world.SetTimeScale(0);
  Frames(2, 0.125);
  EXPECT_EQ(animator->StateTime(), 0.25f);  // game time stands still
  animator->SetClock(AnimatorClock::RealTime);
  // The time scale is still 0, but the real-time clock ignores it and adds 2 x 0.125 to the 0.25
  // already reached.
  Frames(2, 0.125);
  EXPECT_EQ(animator->StateTime(), 0.5f);
}

TEST_F(AnimatorTest, EventsOfAGoneComponentAreDroppedAndUnknownOnesReported) {
  world.Destroy(ear);
  Frames(10, 0.1);  // passes "Tick" and "Half": their receiver is gone
  // This check must come before the second node exists, because that node's animator logs this
  // very message. A receiver that was registered and then destroyed is dropped silently; one that
  // never existed is reported.
  EXPECT_FALSE(log.Contains("nothing is registered"));

  Node* other = world.CreateNode("other");
  other->AddComponent<Animator>(LoadAnimatorController(kData / "cooking_set.json").controller);
  Frames(6, 0.1);
  EXPECT_TRUE(log.Contains("Animator on 'other': nothing is registered for the event 'Half' of state 'Idle'"));
}

struct BadFile {
  const char* what;
  const char* text;
  const char* error;  // a fragment of the message
};

TEST(AnimatorControllerFile, BadFilesAreClearErrorsNamingTheKey) {
  // Each expected text is searched for anywhere in the message, so it may leave out the folder or
  // the file name. A transition without a trigger is taken at the clip's end; a looping state and
  // the any-state list have no such end, so there a trigger is required.
  const BadFile cases[] = {
      {"not JSON", "{\"states\": [", "bad.json: "},
      {"empty", "  ", "bad.json: empty"},
      {"no states", "{\"name\": \"x\"}", "bad.json: states: no states"},
      {"length of the wrong type", R"({"states": [{"name": "A", "length": "long"}]})",
       "bad.json: states[0].length: expected a number"},
      {"length missing", R"({"states": [{"name": "A"}]})", "bad.json: states[0].length: must be above 0"},
      {"nameless state", R"({"states": [{"length": 1}]})", "states[0].name: missing"},
      {"two states of one name", R"({"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]})",
       "states[1].name: 'A' is also the name of states[0]"},
      {"event after the end", R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "name": "E"}]}]})",
       "states[0].events[0].time: 2 is outside the clip (0 to 1)"},
      {"frames out of order",
       R"({"states": [{"name": "A", "length": 1, "frames": [{"time": 0.5, "sprite": "s"}, {"time": 0.1, "sprite": "s"}]}]})",
       "states[0].frames[1].time: not in time order"},
      {"transition to nowhere",
       R"({"states": [{"name": "A", "length": 1, "transitions": [{"trigger": "T", "to": "B"}]}]})",
       "states[0].transitions[0].to: no state is called 'B'"},
      {"end transition of a looping clip",
       R"({"states": [{"name": "A", "length": 1, "loop": true, "transitions": [{"to": "A"}]}]})",
       "states[0].transitions[0].trigger: missing"},
      {"any-state transition without trigger",
       R"({"states": [{"name": "A", "length": 1}], "any_state_transitions": [{"to": "A"}]})",
       "any_state_transitions[0].trigger: missing"},
      {"unknown default state", R"({"default_state": "B", "states": [{"name": "A", "length": 1}]})",
       "default_state: no state is called 'B'"},
  };
  for (const BadFile& c : cases) {
    // Names the failing case in the output, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    ControllerLoad load = ParseAnimatorController(c.text, "anim/bad.json");
    EXPECT_FALSE(load.Ok());
    EXPECT_NE(load.error.find(c.error), std::string::npos) << load.error;
  }
}

TEST(AnimatorControllerFile, NamedControllersComeOnlyFromTheAnimationFolder) {
  ControllerLoad missing = LoadNamedAnimatorController("no_such_controller");
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.error.find("data/anim/no_such_controller.json: cannot be read"), std::string::npos);
  // A name with path parts is refused for its form, with a different error from the one for a file
  // that cannot be read.
  EXPECT_FALSE(LoadNamedAnimatorController("../config/remote").Ok());
  EXPECT_NE(LoadNamedAnimatorController("../config/remote").error.find("not a plain file name"), std::string::npos);

  World world;
  LogCapture log;
  // The console is a global setting, switched back on at the end. The checks in between are
  // EXPECTs, which carry on after a failure; an ASSERT could return early and leave it off for
  // later tests.
  Log::SetConsole(false);
  auto* animator = world.CreateNode("chest")->AddComponent<Animator>();
  EXPECT_FALSE(animator->LoadController("no_such_controller"));
  EXPECT_FALSE(animator->HasController());
  EXPECT_TRUE(log.Contains("Animator on 'chest': "));
  Log::SetConsole(true);
}

}  // namespace
}  // namespace tw::test
