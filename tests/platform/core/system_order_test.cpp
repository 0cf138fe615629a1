#include <gtest/gtest.h>

#include "fixtures/world_fixture.hpp"

namespace tw::test {
namespace {

// Stand-ins that take the places of two engine systems, so the order is checked without the systems themselves.
struct Journaled : WorldSystem {
  std::shared_ptr<std::vector<std::string>> out;
  std::string name;
  Journaled(std::shared_ptr<std::vector<std::string>> o, std::string n) : out(std::move(o)), name(std::move(n)) {}
  void Tweens(World&) override { out->push_back(name); }
  void Render(World&) override { out->push_back(name + " draws"); }
};
// The place is looked up by type, so each place needs a type of its own even though the behaviour
// is the same.
struct FirstPlace : Journaled {
  using Journaled::Journaled;
};
struct LastPlace : Journaled {
  using Journaled::Journaled;
};
// Has no kSystemPlace specialisation, and so runs after the systems that have one.
struct Unlisted : Journaled {
  using Journaled::Journaled;
};
// Adds a system of an earlier place from inside its own hook.
struct LateAdder : Journaled {
  using Journaled::Journaled;
  void Tweens(World& world) override {
    Journaled::Tweens(world);
    // The check keeps later frames from adding a second one.
    if (!world.GetSystem<FirstPlace>()) world.AddSystem<FirstPlace>(out, "first");
  }
};

}  // namespace
}  // namespace tw::test

namespace tw {
// A specialisation must be declared in a namespace that encloses the primary template, so the test
// namespace is closed here and opened again below.
template <>
inline constexpr SystemPlace kSystemPlace<test::FirstPlace> = SystemPlace::Input;
template <>
inline constexpr SystemPlace kSystemPlace<test::LastPlace> = SystemPlace::Render;
template <>
inline constexpr SystemPlace kSystemPlace<test::LateAdder> = SystemPlace::Tweens;
}  // namespace tw

namespace tw::test {
namespace {

class SystemOrderTest : public WorldFixture {};

TEST_F(SystemOrderTest, SystemsRunByTheirPlacesWhateverOrderTheyWereAddedIn) {
  world.AddSystem<Unlisted>(journal, "game");
  world.AddSystem<LastPlace>(journal, "last");
  world.AddSystem<FirstPlace>(journal, "first");
  Frames(1);
  // "game" was added first but comes last in both phases, while Input comes before Render.
  EXPECT_EQ(*journal, (std::vector<std::string>{"first", "last", "game", "first draws", "last draws", "game draws"}));
}

TEST_F(SystemOrderTest, ASystemAddedInFrontDuringAHookRunsFromItsNextPhaseAndNothingRunsTwice) {
  world.AddSystem<LateAdder>(journal, "adder");
  world.AddSystem<LastPlace>(journal, "last");
  Frames(1);
  // "first" went in ahead of the running system, so its Tweens turn has passed and it joins from
  // Render on. "adder" appears once although its position shifted.
  EXPECT_EQ(*journal, (std::vector<std::string>{"adder", "last", "first draws", "adder draws", "last draws"}));
  journal->clear();
  Frames(1);
  EXPECT_EQ(*journal, (std::vector<std::string>{"first", "adder", "last", "first draws", "adder draws", "last draws"}));
}

}  // namespace
}  // namespace tw::test
