#include <gtest/gtest.h>

#include "platform/anim/animator_controller.hpp"
#include "ui/collection/noti_collection_anim.hpp"

namespace tw::test {
namespace {

// Nothing else closes the new-fish notice, and every later notice waits for it to close.
TEST(CollectionNoticeClip, TheShippedOpenClipEndsWithTheCloseEvent) {
  const ControllerLoad load = LoadNamedAnimatorController("collection_notice");
  ASSERT_TRUE(load.Ok()) << load.error;
  const int open = load.controller->FindState(NotiCollectionAnim::kOpenState);
  ASSERT_GE(open, 0);
  const ControllerState& state = load.controller->states[static_cast<size_t>(open)];
  EXPECT_FALSE(state.loop);
  ASSERT_FALSE(state.events.empty());
  EXPECT_EQ(state.events.back().name, "CloseAnim");
  EXPECT_FLOAT_EQ(state.events.back().time, state.length);
}

}  // namespace
}  // namespace tw::test
