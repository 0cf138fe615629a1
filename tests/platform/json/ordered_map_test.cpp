/*
 * Checks that OrderedMap iterates, indexes and compares by insertion order while still finding
 * entries by key. The tests share only the Keys helper, which reads the order back through
 * iteration.
 */
#include "platform/json/ordered_map.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

std::vector<std::string> Keys(const OrderedMap<int>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

// The fish collection shows species in the order they were first caught, whatever happens to their values.
TEST(OrderedMap, KeepsInsertionOrderThroughReplaceAndErase) {
  OrderedMap<int> map;
  map.Set("C", 1);
  map.Set("A", 2);
  map.Set("B", 3);
  map.Set("A", 20);
  map["C"] = 10;
  // Brackets on a missing key append it with a zero value, so ValueAt(3) is 0 below.
  map["D"];
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"C", "A", "B", "D"}));
  EXPECT_EQ(*map.Find("A"), 20);
  EXPECT_EQ(map.ValueAt(0), 10);
  EXPECT_EQ(map.ValueAt(3), 0);

  EXPECT_TRUE(map.Erase("A"));
  EXPECT_FALSE(map.Erase("A"));
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"C", "B", "D"}));
  map.Set("A", 5);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"C", "B", "D", "A"})) << "a key added again goes to the end";
  EXPECT_EQ(map.Find("a"), nullptr) << "keys are exact";
  EXPECT_EQ(map.Size(), 4u);
}

TEST(OrderedMap, EqualityCountsOrder) {
  OrderedMap<int> ab;
  ab.Set("a", 1);
  ab.Set("b", 2);
  OrderedMap<int> ba;
  ba.Set("b", 2);
  ba.Set("a", 1);
  EXPECT_NE(ab, ba);
  // With b gone only a remains, so adding b again puts it behind a, as in ab.
  ba.Erase("b");
  ba.Set("b", 2);
  EXPECT_EQ(ab, ba);
}

// Erasing moves every later entry; each must still be found at its new place.
TEST(OrderedMap, LookupsFollowTheEntriesThatAnEraseMoved) {
  OrderedMap<int> map;
  for (int i = 0; i < 1000; ++i) map.Set("k" + std::to_string(i), i);
  EXPECT_TRUE(map.Erase("k0"));
  EXPECT_TRUE(map.Erase("k500"));
  // Two erases leave 998 of 1000 entries, so k999 has moved from index 999 to 997; a stale lookup
  // here could change the wrong entry or append a duplicate.
  map.Set("k999", -1);
  EXPECT_EQ(map.Size(), 998u);
  EXPECT_EQ(map.KeyAt(0), "k1");
  EXPECT_EQ(map.KeyAt(997), "k999");
  EXPECT_EQ(*map.Find("k999"), -1);
  // Ends at k998, since k999 now holds -1 rather than its number.
  for (int i = 1; i < 999; ++i) {
    if (i == 500) continue;
    ASSERT_NE(map.Find("k" + std::to_string(i)), nullptr) << i;
    EXPECT_EQ(*map.Find("k" + std::to_string(i)), i);
  }
  EXPECT_FALSE(map.Contains("k500"));
  map.Clear();
  EXPECT_FALSE(map.Contains("k1"));
}

}  // namespace
}  // namespace tw
