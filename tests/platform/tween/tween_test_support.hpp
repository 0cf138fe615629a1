#pragma once

#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/tween/tween.hpp"
#include "platform/tween/tween_system.hpp"

namespace tw::test {

/// A headless world stepped in quarter seconds (exact in binary, so tween times land on frames exactly).
class TweenTest : public WorldFixture {
 protected:
  static constexpr double kDt = 0.25;
  void Step(int frames = 1) { Frames(frames, kDt); }
  int Running() {
    TweenSystem* s = world.GetSystem<TweenSystem>();
    return s ? s->ActiveCount() : 0;
  }
  std::vector<std::string> events;
};

}  // namespace tw::test
