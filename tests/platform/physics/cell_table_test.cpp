#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/physics/cell_table.hpp"

namespace tw::physics_detail {
namespace {

std::uint64_t Key(int x, int y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// The table against a plain map through fills, empties and growth, with the neighbouring and negative cells a
// grid's keys are made of: every filled cell must be found with its ids, however often the table grew.
TEST(CellTable, FindsEveryFilledCellThroughGrowthAndEmptying) {
  CellTable table;
  std::map<std::uint64_t, std::vector<int>> truth;
  int id = 0;
  for (int round = 0; round < 6; ++round) {
    for (int x = -20; x < 20; ++x)
      for (int y = -3; y < 3; ++y) {
        if ((x + y + round) % 3 != 0) continue;
        table.At(Key(x, y)).push_back(id);
        truth[Key(x, y)].push_back(id);
        ++id;
      }
    // Empty a third of the cells, as fish swimming away do.
    for (auto& [key, ids] : truth)
      if (key % 3 == static_cast<std::uint64_t>(round % 3)) {
        ids.clear();
        table.At(key).clear();
      }
  }
  std::size_t filled = 0;
  for (const auto& [key, ids] : truth) {
    const std::vector<int>* found = table.Find(key);
    if (ids.empty()) {
      EXPECT_TRUE(found == nullptr || found->empty());
      continue;
    }
    ++filled;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, ids);
  }
  EXPECT_EQ(table.Find(Key(1000, 1000)), nullptr);
  std::size_t visited = 0;
  EXPECT_TRUE(table.ForEach([&](const std::vector<int>& ids) {
    visited += ids.empty() ? 0 : 1;
    return true;
  }));
  EXPECT_EQ(visited, filled);
}

// A collider that keeps going (the boat along the pier) leaves empty cells behind: growth drops them, so the table
// holds about the cells in use, not every cell ever visited.
TEST(CellTable, GrowthDropsTheCellsThatEmptied) {
  CellTable table;
  for (int x = 0; x < 10000; ++x) {
    table.At(Key(x, 0)).push_back(x);
    if (x > 0) table.At(Key(x - 1, 0)).clear();
  }
  EXPECT_LT(table.Size(), 100u);
  ASSERT_NE(table.Find(Key(9999, 0)), nullptr);
  EXPECT_EQ(*table.Find(Key(9999, 0)), std::vector<int>{9999});
}

TEST(CellTable, AVisitThatStopsEndsTheWalk) {
  CellTable table;
  for (int x = 0; x < 10; ++x) table.At(Key(x, 0)).push_back(x);
  int visits = 0;
  EXPECT_FALSE(table.ForEach([&](const std::vector<int>&) { return ++visits < 3; }));
  EXPECT_EQ(visits, 3);
}

}  // namespace
}  // namespace tw::physics_detail
