#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/physics/cell_grid.hpp"

namespace tw::physics_detail {
namespace {

// The fraction along p1 -> p2 where the segment enters `box` (0 when it starts inside), if it does within 1.
std::optional<float> Entry(const b2AABB& box, b2Vec2 p1, b2Vec2 p2) {
  float t0 = 0, t1 = 1;
  const b2Vec2 d = p2 - p1;
  for (int axis = 0; axis < 2; ++axis) {
    const float o = axis ? p1.y : p1.x, dd = axis ? d.y : d.x;
    const float lo = axis ? box.lowerBound.y : box.lowerBound.x, hi = axis ? box.upperBound.y : box.upperBound.x;
    if (dd == 0) {
      if (o < lo || o > hi) return std::nullopt;
      continue;
    }
    float a = (lo - o) / dd, b = (hi - o) / dd;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  if (t0 > t1) return std::nullopt;
  return t0;
}

// A grid and, beside it, the plain list of what it should hold: every answer is checked against a walk of all.
class GridAgainstList : public ::testing::Test {
 protected:
  b2AABB RandomBox(float size) {
    std::uniform_real_distribution<float> at(-60, 60), extent(0.05f, size);
    const b2Vec2 c(at(rng), at(rng));
    const b2Vec2 h(extent(rng), extent(rng));
    return {c - h, c + h};
  }
  void Create(const b2AABB& box) {
    const int id = grid.CreateProxy(box, nullptr);
    live[id] = grid.GetFatAABB(id);
    exact[id] = box;
  }

  // Small boxes like fish, larger ones like rocks, and two long walls that span more cells than one box is filed
  // in.
  void Populate() {
    for (int i = 0; i < 300; ++i) Create(RandomBox(i % 5 == 0 ? 3.0f : 0.5f));
    Create({{-150, 20}, {150, 20.5f}});
    Create({{-30.5f, -150}, {-30, 150}});
    std::uniform_real_distribution<float> step(-0.6f, 0.6f);
    for (int round = 0; round < 40; ++round)
      for (auto& [id, fat] : live) {
        if (id % 3 != 0) continue;
        const b2Vec2 move(step(rng), step(rng));
        b2AABB& box = exact[id];
        box = {box.lowerBound + move, box.upperBound + move};
        grid.MoveProxy(id, box, move);
        fat = grid.GetFatAABB(id);
        EXPECT_TRUE(fat.Contains(box));
      }
    // Some go, and new ones take their places.
    for (auto it = live.begin(); it != live.end();) {
      if (it->first % 7 == 0) {
        grid.DestroyProxy(it->first);
        it = live.erase(it);
      } else {
        ++it;
      }
    }
    for (int i = 0; i < 30; ++i) Create(RandomBox(2.0f));
  }

  std::mt19937 rng{11};
  CellGrid grid;
  std::map<int, b2AABB> live;  // fat boxes, as the grid reports them
  std::map<int, b2AABB> exact;
};

TEST_F(GridAgainstList, AQueryMeetsEachOverlappingBoxOnce) {
  Populate();
  struct Gather {
    bool QueryCallback(int id) {
      EXPECT_TRUE(found.insert(id).second) << "met twice: " << id;
      return true;
    }
    std::set<int> found;
  };
  std::uniform_real_distribution<float> size(0.01f, 30);
  for (int q = 0; q < 400; ++q) {
    b2AABB box = RandomBox(size(rng));
    if (q == 0) box = {{-1e30f, -1e30f}, {1e30f, 1e30f}};  // everything, as a sight fan asks
    Gather gather;
    grid.Query(&gather, box);
    std::set<int> expected;
    for (const auto& [id, fat] : live)
      if (b2TestOverlap(fat, box)) expected.insert(id);
    ASSERT_EQ(gather.found, expected) << "query " << q;
  }
}

TEST_F(GridAgainstList, ACastFindsTheNearestBoxAndStopsWhenTold) {
  Populate();
  // Clips the cast to each box's entry, as a cast for the nearest collider does.
  struct Nearest {
    float RayCastCallback(const b2RayCastInput& in, int id) {
      std::optional<float> t = Entry(grid->GetFatAABB(id), in.p1, in.p2);
      if (!t || *t > in.maxFraction) return in.maxFraction;
      if (!best || *t < best->second) best = {id, *t};
      return *t;
    }
    const CellGrid* grid;
    std::optional<std::pair<int, float>> best;
  };
  struct First {
    float RayCastCallback(const b2RayCastInput&, int) {
      ++calls;
      return 0;
    }
    int calls = 0;
  };
  std::uniform_real_distribution<float> at(-80, 80), angle(0, 6.2831853f), length(0.5f, 300);
  for (int q = 0; q < 600; ++q) {
    const b2Vec2 p1(at(rng), at(rng));
    float a = angle(rng);
    if (q % 10 == 0) a = static_cast<float>(q % 40) / 40 * 6.2831853f;  // along the axes and diagonals too
    const b2Vec2 p2 = p1 + length(rng) * b2Vec2(std::cos(a), std::sin(a));
    b2RayCastInput in{p1, p2, 1};
    Nearest nearest{&grid, std::nullopt};
    grid.RayCast(&nearest, in);
    std::optional<float> expected;
    for (const auto& [id, fat] : live)
      if (auto t = Entry(fat, p1, p2); t && (!expected || *t < *expected)) expected = t;
    ASSERT_EQ(nearest.best.has_value(), expected.has_value()) << "cast " << q;
    if (expected) {
      EXPECT_NEAR(nearest.best->second, *expected, 1e-4f) << "cast " << q;
    }
    First first;
    grid.RayCast(&first, in);
    EXPECT_EQ(first.calls, expected ? 1 : 0) << "cast " << q;
  }
}

TEST(CellGrid, AResizedOrRemovedBoxIsFoundOnlyWhereItIsNow) {
  CellGrid grid;
  struct Count {
    bool QueryCallback(int) {
      ++n;
      return true;
    }
    int n = 0;
  };
  auto found_at = [&](b2Vec2 p) {
    Count c;
    grid.Query(&c, {p, p});
    return c.n;
  };
  const int small = grid.CreateProxy({{0, 0}, {1, 1}}, nullptr);
  EXPECT_EQ(found_at({0.5f, 0.5f}), 1);
  // Grown past the cells one box is filed in, then back: found everywhere it covers, and only there.
  EXPECT_TRUE(grid.MoveProxy(small, {{0, 0}, {100, 100}}, {0, 0}));
  EXPECT_EQ(found_at({90, 90}), 1);
  EXPECT_EQ(found_at({-5, -5}), 0);
  EXPECT_TRUE(grid.MoveProxy(small, {{50, 50}, {51, 51}}, {0, 0}));
  EXPECT_EQ(found_at({90, 90}), 0);
  EXPECT_EQ(found_at({50.5f, 50.5f}), 1);
  grid.DestroyProxy(small);
  EXPECT_EQ(found_at({50.5f, 50.5f}), 0);
  // A box that moves by less than its skin stays as it was filed.
  const int other = grid.CreateProxy({{0, 0}, {1, 1}}, nullptr);
  EXPECT_FALSE(grid.MoveProxy(other, {{0.05f, 0}, {1.05f, 1}}, {0.05f, 0}));
}

}  // namespace
}  // namespace tw::physics_detail
