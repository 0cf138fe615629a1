/*
 * Checks that events cope with listeners changing or dying around a raise, that work posted from
 * another thread waits for the world's next frame, and that seeded random numbers repeat and stay
 * in range.
 */
#include <gtest/gtest.h>

#include <set>

#include "fixtures/world_fixture.hpp"
#include "platform/core/event.hpp"
#include "platform/core/main_thread_queue.hpp"
#include "platform/core/random.hpp"

#include <thread>

namespace tw::test {
namespace {

class EventTest : public WorldFixture {};

struct Listener : Component {
  int heard = 0;
  void Hear(int v) { heard += v; }
};

TEST_F(EventTest, ChangesDuringARaiseTakeEffectAfterIt) {
  Event<int> e;
  std::vector<std::string> calls;
  // Declared before the first listener, which captures it by reference and reads the id once it
  // has been assigned below.
  ListenerId second = 0;
  e.Add([&](int) {
    calls.push_back("first");
    e.Remove(second);
    e.Add([&](int) { calls.push_back("late"); });
  });
  second = e.Add([&](int) { calls.push_back("second"); });
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // The first listener adds another "late" here too, but it has to wait for a further raise, so
  // one is heard.
  e.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventTest, MethodListenersAreRemovedByIdentityAndSkippedOnceTheirOwnerIsGone) {
  Event<int> e;
  Node* n = world.CreateNode("n");
  auto* l = n->AddComponent<Listener>();
  e.Add(l, &Listener::Hear);
  e.Raise(2);
  EXPECT_EQ(l->heard, 2);
  e.Remove(l, &Listener::Hear);
  e.Remove(l, &Listener::Hear);  // absent: nothing happens
  e.Raise(2);
  EXPECT_EQ(l->heard, 2);

  e.Add(l, &Listener::Hear);
  world.Destroy(n);
  Frames(1);
  e.Raise(5);  // must not touch the destroyed listener
  SUCCEED();
}

TEST_F(EventTest, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
  int ran = 0;
  std::thread t([&] { world.Queue().Post([&] { ++ran; }); });
  // Joining first proves that the post has finished, so the zero below means the work is waiting,
  // and the counter is not read while the thread runs.
  t.join();
  EXPECT_EQ(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, 1);
}

TEST(RandomTest, RangesKeepTheirBoundsAndASeedRepeatsTheSequence) {
  Random a(7), b(7);
  std::set<int> ints;
  for (int i = 0; i < 5000; ++i) {
    // Both generators draw in the same order, integer then float, because one extra draw on either
    // would shift the sequences apart.
    int v = a.Range(0, 3);
    EXPECT_EQ(v, b.Range(0, 3));
    ints.insert(v);
    float f = a.Range(1.0f, 2.0f);
    EXPECT_EQ(f, b.Range(1.0f, 2.0f));
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 2), 5);
  EXPECT_EQ(a.Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
}  // namespace tw::test
