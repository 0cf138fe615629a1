/*
 * Feeds pointer, key and window events in through scripted and SDL input and checks what the game
 * sees. A script is parsed into a backend, which InputSystem reads frame by frame to set the
 * pointer and key state; routers may take a gesture before the world's pointer events get it.
 * SdlInput queues the events it accepts until Poll hands them over. AppFocus turns window changes
 * into focus and pause callbacks, unless a predicate suppresses them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/input/app_focus.hpp"
#include "platform/input/input_system.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/input/sdl_input.hpp"

namespace tw::test {
namespace {

class InputTest : public WorldFixture {
 protected:
  // Parses the script and makes it the input of the world. EXPECT is used because the ASSERT
  // macros return without a value, which a function returning a reference does not allow.
  InputSystem& Use(const std::string& script) {
    std::string error;
    auto backend = ScriptedInput::Parse(script, "script.json", error);
    EXPECT_TRUE(backend) << error;
    auto& input = world.EnsureSystem<InputSystem>();
    input.SetBackend(std::move(backend));
    return input;
  }
};

TEST(ScriptedInputTest, BadScriptsNameTheFileTheEventAndTheKey) {
  struct Case {
    std::string text;
    const char* message;
  };
  // Each message is a part of the expected error text, not the whole. Events are counted from 0,
  // so the script whose second event lacks a key is reported as event 1. The value 1e39 is a valid
  // JSON number but is beyond the range of a float, which ends near 3.4e38. An "up" may leave out
  // its position only once an earlier pointer event has given one.
  const Case cases[] = {
      {"[", "script.json: not valid JSON"},
      {"[" + std::string(100000, '[') + "]", "script.json: not valid JSON: nested deeper than 64 levels"},
      {"{\"x\": 1}", "script.json: expected a list of events"},
      {"[3]", "script.json: event 0 is not an object"},
      {"[{\"type\": \"down\", \"x\": 1, \"y\": 2}]", "script.json: event 0: give exactly one of \"t\" and \"frame\""},
      {"[{\"t\": -1, \"type\": \"down\", \"x\": 1, \"y\": 2}]", "event 0: key \"t\" must be a number"},
      {"[{\"frame\": 1.5, \"type\": \"up\", \"x\": 1, \"y\": 2}]", "event 0: key \"frame\" must be a whole number"},
      {"[{\"t\": 0, \"type\": \"tap\", \"x\": 1, \"y\": 2}]", "event 0: key \"type\" must be one of"},
      {"[{\"t\": 0, \"type\": \"down\", \"x\": 1, \"y\": 2}, {\"t\": 1, \"type\": \"key_down\"}]",
       "event 1: key \"key\" must be a key name"},
      {"[{\"t\": 0, \"type\": \"down\", \"x\": \"1\", \"y\": 2}]",
       "event 0: keys \"x\" and \"y\" must both be numbers"},
      {"[{\"t\": 0, \"type\": \"down\", \"x\": 1e39, \"y\": 2}]", "event 0: keys \"x\" and \"y\" must both be numbers"},
      {"[{\"t\": 0, \"type\": \"up\"}]", "event 0: the first pointer event needs \"x\" and \"y\""},
  };
  for (const Case& c : cases) {
    std::string error;
    // A script with one bad event gives no backend at all, even if the events before it were good.
    EXPECT_EQ(ScriptedInput::Parse(c.text, "script.json", error), nullptr) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
  }
  std::string error;
  EXPECT_EQ(ScriptedInput::Load("/nonexistent/script.json", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/script.json"), std::string::npos);
}

TEST_F(InputTest, ScriptedEventsArriveOnTheirFrameAndSetThisFramesState) {
  // At 60 frames a second, t = 0.5 is exactly frame 30 (the slack absorbs the float sum).
  auto& input = Use(R"([
    {"frame": 2, "type": "down", "x": 10, "y": 20},
    {"frame": 3, "type": "move", "x": 15, "y": 25},
    {"t": 0.5, "type": "up"},
    {"t": 0.5, "type": "key_down", "key": "Escape"},
    {"frame": 31, "type": "key_up", "key": "Escape"}
  ])");
  Frames(1);
  EXPECT_FALSE(input.Pointer().held);
  Frames(1);
  // Pressed is true only in the frame of the press, while held lasts until the release.
  EXPECT_TRUE(input.Pointer().pressed && input.Pointer().held);
  EXPECT_TRUE(Vec2::NearlyEqual(input.Pointer().position, {10, 20}));
  Frames(1);
  EXPECT_FALSE(input.Pointer().pressed);
  EXPECT_TRUE(Vec2::NearlyEqual(input.Pointer().position, {15, 25}));
  // Three frames have run, so 26 more end on frame 29, the last one before the events at 0.5 s.
  Frames(26);
  EXPECT_EQ(world.GetTime().frame, 29u);
  EXPECT_TRUE(input.Pointer().held);
  // Frame 30 brings two events at once, the release and the key press, and both must show in the
  // same frame.
  Frames(1);
  EXPECT_TRUE(input.Pointer().released);
  EXPECT_FALSE(input.Pointer().held);
  EXPECT_TRUE(Vec2::NearlyEqual(input.Pointer().position, {15, 25})) << "the last known place stays";
  EXPECT_TRUE(input.KeyPressed("Escape") && input.KeyHeld("Escape"));
  Frames(1);
  EXPECT_FALSE(input.KeyPressed("Escape"));
  // Like a press, a key release is reported for one frame, and held is already false in it.
  EXPECT_TRUE(input.KeyReleased("Escape"));
  EXPECT_FALSE(input.KeyHeld("Escape"));
}

TEST_F(InputTest, ARouterThatTakesThePressKeepsTheWholeGestureFromTheWorld) {
  auto& input = Use(R"([
    {"frame": 1, "type": "down", "x": 10, "y": 10}, {"frame": 2, "type": "move", "x": 30, "y": 10},
    {"frame": 3, "type": "up"},
    {"frame": 4, "type": "down", "x": 300, "y": 10}, {"frame": 5, "type": "move", "x": 320, "y": 10},
    {"frame": 6, "type": "up"}
  ])");
  std::vector<std::string> ui, world_seen;
  auto token = input.AddRouter([&](InputSystem::Phase phase, const PointerEvent& e) {
    // Returning false for a press beyond x = 100 leaves the gesture to the world. Only Down is
    // declined, so if the router were asked again during that gesture, its moves would turn up in
    // ui.
    if (phase == InputSystem::Phase::Down && e.position.x > 100) return false;
    // Writes the phase number and the horizontal movement: the move from 10 to 30 becomes "1@20".
    ui.push_back(std::to_string(static_cast<int>(phase)) + "@" + std::to_string(static_cast<int>(e.delta.x)));
    return true;
  });
  input.world_pointer_down.Add([&](const PointerEvent&) { world_seen.push_back("down"); });
  input.world_pointer_drag.Add(
      [&](const PointerEvent& e) { world_seen.push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); });
  input.world_pointer_up.Add([&](const PointerEvent& e) {
    world_seen.push_back("up from " + std::to_string(static_cast<int>(e.press_position.x)));
  });
  Frames(1);
  EXPECT_TRUE(input.Pointer().held);
  // The raw pointer shows the press, but the world's view of it hides a press that a router has
  // taken.
  EXPECT_FALSE(input.WorldPointer().held || input.WorldPointer().pressed);
  Frames(5);
  EXPECT_EQ(ui, (std::vector<std::string>{"0@0", "1@20", "2@0"}));
  // The press position stays at 300 although the pointer was at 320 when released.
  EXPECT_EQ(world_seen, (std::vector<std::string>{"down", "drag 20", "up from 300"}));
  token.reset();
}

TEST(SdlInputTest, MouseAndTheFirstTouchBecomeScreenPixelsFromTheBottomLeft) {
  // The two functions give the screen size in pixels and the factor from window units to pixels.
  SdlInput sdl([] { return Vec2{1080, 1920}; }, [] { return 2.0f; });
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 20;
  EXPECT_TRUE(sdl.HandleEvent(e));
  // SDL also sends mouse events made from touches under this id; accepting them would count each
  // touch twice.
  e.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(sdl.HandleEvent(e)) << "SDL's mouse copy of a touch";

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  EXPECT_TRUE(sdl.HandleEvent(f));
  // Finger 7 is being followed, so events from another finger are refused until it lifts.
  f.tfinger.fingerId = 8;
  EXPECT_FALSE(sdl.HandleEvent(f)) << "a second finger";
  f.type = SDL_FINGERUP;
  f.tfinger.fingerId = 7;
  EXPECT_TRUE(sdl.HandleEvent(f));

  World world;
  std::vector<InputEvent> out;
  sdl.Poll(world, out);
  ASSERT_EQ(out.size(), 3u);
  // The mouse is scaled by 2 to (20, 40), and y is then flipped: 1920 - 40 = 1880.
  EXPECT_TRUE(Vec2::NearlyEqual(out[0].position, {20, 1880}));
  EXPECT_EQ(out[1].type, InputEvent::Type::PointerDown);
  // Touch positions are fractions of the screen: 0.5 * 1080 = 540, and 0.25 * 1920 = 480 from the
  // top is 1440 from the bottom.
  EXPECT_TRUE(Vec2::NearlyEqual(out[1].position, {540, 1440}));
  EXPECT_EQ(out[2].type, InputEvent::Type::PointerUp);
}

/// Writes the focus and pause callbacks it receives into the journal.
class FocusProbe : public Component {
 public:
  explicit FocusProbe(std::shared_ptr<std::vector<std::string>> j) : journal(std::move(j)) {}
  void OnFocus(bool f) override { journal->push_back(f ? "focus" : "blur"); }
  void OnPause(bool p) override { journal->push_back(p ? "pause" : "resume"); }
  std::shared_ptr<std::vector<std::string>> journal;
};

TEST_F(InputTest, FocusAndMinimiseReachTheCallbacksInOrder) {
  world.CreateNode("Probe")->AddComponent<FocusProbe>(journal);
  AppFocus focus(world);
  Frames(1);
  EXPECT_TRUE(journal->empty()) << "nothing at launch";
  struct Step {
    const char* what;
    std::vector<std::string> sent;
  };
  auto run = [&](const char* what) {
    std::string w = what;
    if (w == "blur") focus.FocusChanged(false);
    if (w == "focus") focus.FocusChanged(true);
    if (w == "minimise") focus.Minimised(true);
    if (w == "restore") focus.Minimised(false);
  };
  // The steps are one sequence: each relies on the focus and minimised state left by those before
  // it. Losing focus alone sends nothing; minimising sends the blur and then the pause, and
  // restoring undoes them in the opposite order.
  const Step steps[] = {
      {"focus", {}},  // already focused at launch
      {"blur", {}},   // another window took focus: the game is not in the background
      {"minimise", {"blur", "pause"}},
      {"focus", {}},  // focus while minimised waits for the restore
      {"restore", {"resume", "focus"}},
      {"blur", {}},
      {"focus", {}},
  };
  for (const Step& s : steps) {
    journal->clear();
    run(s.what);
    EXPECT_EQ(*journal, s.sent) << s.what;
  }
  bool ad_up = true;
  // The predicate captures the flag by reference, so AppFocus sees its value at the time of
  // asking.
  focus.SetSuppressed([&] { return ad_up; });
  journal->clear();
  focus.Minimised(true);
  focus.Minimised(false);
  EXPECT_TRUE(journal->empty()) << "not forwarded while a full-screen ad is up";
}

/// Puts a full-screen ad up when the game resumes, as the placements' app-open ad on a return does.
class ResumeAd : public Component {
 public:
  // Shares the caller's flag, which the suppression predicate also reads, so a resume can switch
  // suppression on.
  explicit ResumeAd(bool& up) : up_(up) {}
  void OnPause(bool paused) override {
    if (!paused) up_ = true;
  }

 private:
  bool& up_;
};

TEST_F(InputTest, AnAdThatTheReturnBringsUpDoesNotSwallowTheReturnsFocusGain) {
  bool ad_up = false;
  world.CreateNode("Probe")->AddComponent<FocusProbe>(journal);
  world.CreateNode("Ads")->AddComponent<ResumeAd>(ad_up);
  AppFocus focus(world);
  focus.SetSuppressed([&] { return ad_up; });
  Frames(1);
  focus.Minimised(true);
  // The resume callback raises the flag before focus has been sent. The whole return must still
  // arrive, so whether to suppress cannot be decided anew for each callback.
  focus.Minimised(false);
  EXPECT_EQ(*journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_TRUE(ad_up);
  journal->clear();
  focus.Minimised(true);  // leaving and coming back while that ad is up stays with the ad
  focus.Minimised(false);
  EXPECT_TRUE(journal->empty());
  // With the flag down, leaving and returning are forwarded again, and the resume raises it once
  // more.
  ad_up = false;
  focus.Minimised(true);
  focus.Minimised(false);
  EXPECT_EQ(*journal, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
}  // namespace tw::test
