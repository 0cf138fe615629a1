/*
 * Checks how a price tier is chosen from an ascending list: the first tier whose value reaches the
 * target, or the last one when none does. A target is the current value times 1000 plus a margin,
 * and a usable benchmark unit that reaches it goes ahead of the tiers. Lists are in order before a
 * pick: the first test sorts its own, the others are written ascending.
 */
#include "ads/bid_mediation/tier_pick.hpp"

#include <gtest/gtest.h>

namespace tw {
namespace {

StructIDList Tiers(std::initializer_list<std::pair<const char*, float>> rows) {
  auto list = std::make_shared<std::vector<StructID>>();
  for (auto [id, value] : rows) {
    StructID s;
    s.Id = id;
    s.Value = value;
    list->push_back(s);
  }
  return list;
}

std::shared_ptr<StructID> Unit(const char* id, float value) {
  auto s = std::make_shared<StructID>();
  s->Id = id;
  s->Value = value;
  return s;
}

// Turns a null pick into "none", so a missing tier fails the comparison instead of being
// dereferenced.
std::string Picked(const StructID* s) { return s ? s->Id : "none"; }

TEST(TierPick, SortsTheSharedListAndPicksTheFirstTierReachingTheTarget) {
  StructIDList tiers = Tiers({{"t20", 20}, {"t5", 5}, {"t10", 10}});
  SortTiers(tiers);
  ASSERT_EQ((*tiers)[0].Id, "t5");
  ASSERT_EQ((*tiers)[2].Id, "t20");

  struct Row {
    double curV;
    const char* picked;
  };
  // Margin 1: 0.003 -> 4, 0.0095 -> 10.5, 0.05 -> 51 (beyond every tier), 0.004 -> 5 (equal reaches).
  for (Row row : {Row{0.003, "t5"}, Row{0.0095, "t20"}, Row{0.05, "t20"}, Row{0.004, "t5"}, Row{0.008, "t10"}})
    EXPECT_EQ(Picked(PickTier(tiers, TierTarget(row.curV, 1.0f))), row.picked) << row.curV;
}

TEST(TierPick, BenchmarkWinsOnlyWhenValidAndReaching) {
  StructIDList tiers = Tiers({{"t5", 5}, {"t10", 10}, {"t20", 20}});
  auto bench = Unit("bench", 15);
  // After tier 10 was shown: target 11 takes the benchmark; after the benchmark: target 16 takes tier 20.
  EXPECT_EQ(Picked(PickTierWithBenchmark(tiers, bench, TierTarget(10 / 1000.0, 1))), "bench");
  EXPECT_EQ(Picked(PickTierWithBenchmark(tiers, bench, TierTarget(15 / 1000.0, 1))), "t20");
  // -1 marks a benchmark without a price: it would reach -100, yet the tiers are asked and t5 is
  // the first to reach it.
  EXPECT_EQ(Picked(PickTierWithBenchmark(tiers, Unit("bench", -1), -100)), "t5");
  EXPECT_EQ(Picked(PickTierWithBenchmark(tiers, Unit("", 15), 11)), "t20");
  EXPECT_EQ(Picked(PickTierWithBenchmark(tiers, nullptr, 11)), "t20");
  // 0 and negative prices are valid benchmarks.
  EXPECT_EQ(Picked(PickTierWithBenchmark(tiers, Unit("zero", 0), -3)), "zero");
}

TEST(TierPick, EmptyMissingAndSingleTierLists) {
  EXPECT_EQ(PickTier(nullptr, 1), nullptr);
  EXPECT_EQ(PickTier(Tiers({}), 1), nullptr);
  EXPECT_EQ(PickTierWithBenchmark(nullptr, nullptr, 1), nullptr);
  SortTiers(nullptr);
  StructIDList one = Tiers({{"only", 3}});
  // A lone tier of 3 is picked even when 1000 is out of its reach.
  EXPECT_EQ(Picked(PickTier(one, 1000)), "only");
  EXPECT_EQ(Picked(PickTier(one, 0)), "only");
}

}  // namespace
}  // namespace tw
