#include <memory>
#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/anim/animation_events.hpp"
#include "platform/anim/animator.hpp"

namespace tw::test {
namespace {

// Events at both ends of a looping clip and at both ends of a one-shot: each is one moment of a pass, so it fires
// once per pass whatever the frame times, including frames that land exactly on the end and frames that span
// several passes.
struct WrapCase {
  const char* name;
  bool loop;
  std::vector<double> frames;  // clip seconds per frame (the clip is 0.5 s long)
  int starts;                  // the event at 0
  int ends;                    // the event at 0.5
};

class AnimatorWrap : public WorldFixture, public ::testing::WithParamInterface<WrapCase> {};

class Ears : public Component {
 public:
  void OnCreate() override {
    RegisterAnimationEvent(*this, "Start", [this] { ++starts; });
    RegisterAnimationEvent(*this, "End", [this] { ++ends; });
  }
  int starts = 0;
  int ends = 0;
};

TEST_P(AnimatorWrap, EachEventFiresOncePerPass) {
  const WrapCase& c = GetParam();
  auto controller = std::make_shared<AnimatorController>();
  ControllerState s;
  s.name = "Swim";
  s.length = 0.5f;
  s.loop = c.loop;
  s.events = {{0, "Start"}, {0.5f, "End"}};
  controller->states.push_back(s);
  Node* node = world.CreateNode("fish");
  auto* ears = node->AddComponent<Ears>();
  auto* animator = node->AddComponent<Animator>(controller);
  for (double seconds : c.frames) animator->Advance(static_cast<float>(seconds));
  EXPECT_EQ(ears->starts, c.starts);
  EXPECT_EQ(ears->ends, c.ends);
}

INSTANTIATE_TEST_SUITE_P(Frames, AnimatorWrap,
                         ::testing::Values(WrapCase{"LoopLandingOnItsEnd", true, {0.25, 0.25, 0.25, 0.25}, 2, 2},
                                           WrapCase{"LoopSpanningPassesInOneFrame", true, {1.2}, 3, 2},
                                           WrapCase{"LoopExactlyTwoPasses", true, {1.0, 0.1}, 3, 2},
                                           WrapCase{"LoopAfterAZeroFrame", true, {0, 0.5, 0}, 1, 1},
                                           WrapCase{"OneShotInOneLongFrame", false, {3.0, 3.0}, 1, 1},
                                           WrapCase{"OneShotLandingOnItsEnd", false, {0.5, 0.5}, 1, 1}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tw::test
