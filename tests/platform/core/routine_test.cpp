/*
 * Runs coroutine routines on components and checks when they resume and what ends them.
 * StartRoutine runs a body at once to its first wait, and later frames carry it from wait to wait.
 * A routine ends by finishing, throwing, being stopped by its handle or losing its active node;
 * after that its handle no longer counts as running and the body is not resumed.
 */
#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"

namespace tw::test {
namespace {

class RoutineTest : public WorldFixture {};

struct Host : Component {
  std::vector<std::string> steps;
  bool flag = false;
  Routine Script() {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("frame");
    co_await WaitUntil([this] { return flag; });
    steps.push_back("flag");
    // Even a wait of zero seconds gives up the rest of the frame, so "flag" and "zero" fall in
    // different frames.
    co_await WaitSeconds(0);
    steps.push_back("zero");
  }
  Routine Forever() {
    for (;;) {
      // Recorded before the wait, so StartRoutine itself already adds one tick.
      steps.push_back("tick");
      co_await NextFrame{};
    }
  }
};

TEST_F(RoutineTest, ARoutineRunsToItsFirstWaitAtOnceAndEachWaitLastsAtLeastAFrame) {
  auto* h = world.CreateNode("h")->AddComponent<Host>();
  RoutineHandle r = h->StartRoutine(h->Script());
  EXPECT_EQ(h->steps, (std::vector<std::string>{"begin"}));
  Frames(1);
  EXPECT_EQ(h->steps.back(), "frame");
  Frames(3);
  EXPECT_EQ(h->steps.back(), "frame");
  h->flag = true;
  // The condition is polled once per frame, so the raised flag is noticed here and not when it was
  // set.
  Frames(1);
  EXPECT_EQ(h->steps.back(), "flag");
  EXPECT_TRUE(h->IsRoutineRunning(r));
  Frames(1);
  EXPECT_EQ(h->steps.back(), "zero");
  EXPECT_FALSE(h->IsRoutineRunning(r));
}

TEST_F(RoutineTest, RoutinesStopByHandleAndWhenTheirNodeIsDeactivated) {
  Node* n = world.CreateNode("n");
  auto* h = n->AddComponent<Host>();
  RoutineHandle a = h->StartRoutine(h->Forever());
  Frames(2);
  h->StopRoutine(a);
  std::size_t after_stop = h->steps.size();
  Frames(2);
  EXPECT_EQ(h->steps.size(), after_stop);

  RoutineHandle b = h->StartRoutine(h->Forever());
  n->SetActive(false);
  EXPECT_FALSE(h->IsRoutineRunning(b));
  n->SetActive(true);
  // Taken after reactivation and including the tick from the start, so any growth would mean that
  // the old routine came back to life.
  std::size_t after_deactivate = h->steps.size();
  Frames(2);
  EXPECT_EQ(h->steps.size(), after_deactivate) << "a stopped routine is never resumed";
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartARoutine) {
  Node* n = world.CreateNode("n");
  auto* h = n->AddComponent<Host>();
  n->SetActive(false);
  // Calling Forever only creates the coroutine. Its body has not begun when the start is refused,
  // so steps stays empty and the returned handle is false.
  EXPECT_FALSE(h->StartRoutine(h->Forever()));
  EXPECT_TRUE(h->steps.empty());
  EXPECT_TRUE(log.Contains("routine not started"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndAThrowEndsItWithALogLine) {
  struct Quitter : Component {
    RoutineHandle self;
    int after = 0;
    Routine Run() {
      // This wait is needed: self is assigned only after StartRoutine returns, so a stop before it
      // would use an empty handle.
      co_await NextFrame{};
      // The stop returns into the body that is still running. The body goes on to its next wait
      // and is not resumed from there.
      StopRoutine(self);
      co_await NextFrame{};
      ++after;
    }
    Routine Fail() {
      co_await NextFrame{};
      throw std::runtime_error("bad step");
    }
  };
  auto* q = world.CreateNode("q")->AddComponent<Quitter>();
  q->self = q->StartRoutine(q->Run());
  RoutineHandle f = q->StartRoutine(q->Fail());
  Frames(3);
  EXPECT_EQ(q->after, 0);
  EXPECT_FALSE(q->IsRoutineRunning(q->self));
  EXPECT_FALSE(q->IsRoutineRunning(f));
  EXPECT_TRUE(log.Contains("a routine of Component on 'q' failed: bad step"));
}

}  // namespace
}  // namespace tw::test
