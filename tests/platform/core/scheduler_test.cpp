#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/world_fixture.hpp"

// Routines and delayed calls are listed under their owners: what one owner cancels, stops or loses with its
// destroy must never reach another owner's.
namespace tw::test {
namespace {

using Journal = std::vector<std::string>;

class SchedulerTest : public WorldFixture {};

struct Owner : Component {
  std::shared_ptr<Journal> out;
  std::string label;
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      out->push_back(label + ".routine");
    }
  }
  void Schedule() {
    StartRoutine(Loop());
    for (const char* name : {"Save", "Load", "Save"})
      Invoke(name, 0.05, [this, name] { out->push_back(label + "." + name); });
  }
};

Owner* MakeOwner(World& world, std::shared_ptr<Journal> out, const std::string& label) {
  auto* o = world.CreateNode(label)->AddComponent<Owner>();
  o->out = std::move(out);
  o->label = label;
  o->Schedule();
  return o;
}

TEST_F(SchedulerTest, CancellingStoppingAndDestroyingTouchOnlyTheirOwnersWork) {
  Owner* a = MakeOwner(world, journal, "a");
  Owner* b = MakeOwner(world, journal, "b");
  Owner* c = MakeOwner(world, journal, "c");
  a->CancelInvoke("Save");
  b->StopAllRoutines();
  world.Destroy(&c->GetNode());
  EXPECT_TRUE(a->IsInvoking("Load"));
  EXPECT_FALSE(a->IsInvoking("Save"));
  EXPECT_TRUE(b->IsInvoking("Save"));
  Frames(1);  // c goes at the end of this frame, its routine and calls with it
  journal->clear();
  Run(0.1);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "a.Save"), 0);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "a.Load"), 1);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "b.Save"), 2);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "b.routine"), 0);
  EXPECT_GT(std::count(journal->begin(), journal->end(), "a.routine"), 0);
  EXPECT_TRUE(std::none_of(journal->begin(), journal->end(), [](const std::string& s) { return s[0] == 'c'; }));
  EXPECT_FALSE(a->IsInvoking());
  EXPECT_FALSE(b->IsInvoking());
}

}  // namespace
}  // namespace tw::test
