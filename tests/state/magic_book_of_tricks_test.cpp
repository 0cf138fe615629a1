/*
 * Exercises the shared helpers: node tree operations, coloured text, comparisons chosen at run
 * time, random picks and list printing. The tree tests build small hierarchies in a fixture world,
 * while the others call the static functions with plain values and need no world.
 */
#include "state/magic_book_of_tricks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/core/node.hpp"

namespace tw {
namespace {

class MagicBookTest : public test::WorldFixture {
 protected:
  // Joins the names in child order, so one string comparison checks both the order and the number
  // of children.
  std::string ChildNames(Node* parent) {
    std::string names;
    for (const auto& child : parent->Children()) names += child->Name();
    return names;
  }
};

TEST_F(MagicBookTest, TopLevelParentIsTheRootOrTheNodeItself) {
  Node* root = world.CreateNode("root");
  Node* middle = world.CreateNode("middle", root);
  Node* leaf = world.CreateNode("leaf", middle);
  EXPECT_EQ(MagicBookOfTricks::GetTopLevelParent(leaf), root);
  EXPECT_EQ(MagicBookOfTricks::GetTopLevelParent(root), root);
}

// An odd count has a middle child that must stay in place, an even count has none, and a single
// child must come through unchanged.
TEST_F(MagicBookTest, ReverseChildren) {
  Node* five = world.CreateNode("five");
  for (const char* name : {"A", "B", "C", "D", "E"}) world.CreateNode(name, five);
  MagicBookOfTricks::ReverseChildren(five);
  EXPECT_EQ(ChildNames(five), "EDCBA");

  Node* four = world.CreateNode("four");
  for (const char* name : {"A", "B", "C", "D"}) world.CreateNode(name, four);
  MagicBookOfTricks::ReverseChildren(four);
  EXPECT_EQ(ChildNames(four), "DCBA");

  Node* one = world.CreateNode("one");
  world.CreateNode("A", one);
  MagicBookOfTricks::ReverseChildren(one);
  EXPECT_EQ(ChildNames(one), "A");
}

TEST_F(MagicBookTest, DestroyAllChildrenKeepsTheParent) {
  Node* parent = world.CreateNode("parent");
  for (const char* name : {"A", "B", "C"}) world.CreateNode(name, parent);
  MagicBookOfTricks::DestroyAllChildren(parent);
  // A frame runs before the count, so the children need not be gone by the time the call returns.
  Frames(1);
  EXPECT_EQ(parent->ChildCount(), 0u);
  EXPECT_EQ(world.FindByName("parent"), parent);
}

// Each channel is clamped to 0..1, scaled to 255 and rounded: 0.5 gives 127.5, then 128, or 80 in
// hex, and 0.3 gives 76.5, then 77, or 4D. Alpha does not appear in the text.
TEST(MagicBook, ColorStringClampsAndRoundsEachChannel) {
  EXPECT_EQ(MagicBookOfTricks::ColorString({1, 0.5f, 0, 1}, "m"), "<color=#FF8000>m</color>");
  EXPECT_EQ(MagicBookOfTricks::ColorString({2, -1, 0, 1}, "x"), "<color=#FF0000>x</color>");
  EXPECT_EQ(MagicBookOfTricks::ColorString({0.1f, 0.2f, 0.3f, 0}, ""), "<color=#1A334D></color>");
}

TEST(MagicBook, ComparisonsAndTheirTexts) {
  struct Case {
    int op;
    bool at_2_3;
    bool at_3_3;
    const char* text;
  };
  const Case cases[] = {{0, false, true, "at least"},  {1, false, false, "more than"}, {2, true, true, "at most"},
                        {3, true, false, "less than"}, {4, false, true, "exactly"},    {5, false, true, "??"}};
  for (const Case& c : cases) {
    const auto op = static_cast<ComparisonOperation>(c.op);
    EXPECT_EQ(MagicBookOfTricks::CompareValues(2.0f, op, 3.0f), c.at_2_3) << c.op;
    EXPECT_EQ(MagicBookOfTricks::CompareValues(3.0f, op, 3.0f), c.at_3_3) << c.op;
    EXPECT_EQ(MagicBookOfTricks::CompareValues(2, op, 3), c.at_2_3) << c.op;
    EXPECT_EQ(MagicBookOfTricks::CompareValues(3, op, 3), c.at_3_3) << c.op;
    EXPECT_EQ(MagicBookOfTricks::GetComparisonOperationDisplayText(op), c.text);
  }
}

TEST(MagicBook, RandomElementDrawsFromTheListAndRefusesAnEmptyOne) {
  const std::vector<int> list = {4, 8, 15};
  std::vector<bool> seen(3, false);
  // With even draws the chance of missing one value in 200 tries is (2/3)^200, so this does not
  // fail by bad luck.
  for (int i = 0; i < 200; ++i) {
    const int value = MagicBookOfTricks::GetRandomElement(list);
    seen[value == 4 ? 0 : value == 8 ? 1 : 2] = true;
  }
  EXPECT_EQ(seen, std::vector<bool>(3, true));
  try {
    MagicBookOfTricks::GetRandomElement(std::vector<int>{});
    FAIL() << "an empty list must throw";
  } catch (const ArgumentOutOfRange& e) {
    // The parameter name travels apart from the message, which must match exactly with nothing
    // appended.
    EXPECT_EQ(e.ParamName(), "list");
    EXPECT_STREQ(e.what(), "This function cannot be used on an empty list!");
  }
}

TEST(MagicBook, ToStringElements) {
  EXPECT_EQ(MagicBookOfTricks::ToStringElements(std::vector<int>{}), "List Elements:");
  EXPECT_EQ(MagicBookOfTricks::ToStringElements(std::vector<std::string>{"a", "b"}), "List Elements:\n[0]: a\n[1]: b");
  // A whole float prints without a decimal point, and no line break follows the last element.
  EXPECT_EQ(MagicBookOfTricks::ToStringElements(std::vector<float>{12.5f, 300}), "List Elements:\n[0]: 12.5\n[1]: 300");
}

}  // namespace
}  // namespace tw
