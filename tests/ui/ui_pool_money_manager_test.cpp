/*
 * Follows the coin burst on real time while the game clock stands still. The amount is split
 * evenly over five coins, and each adds its share to the shown total as it lands. The action runs
 * at the end of the burst; crediting the money is not the burst's work.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus_fixture.hpp"

namespace tw::test {
namespace {

class PoolMoneyTest : public MenusFixture {};

TEST_F(PoolMoneyTest, FiveCoinsBumpTheCounterOnRealTimeAndTheActionRunsOnceAtTwoSeconds) {
  world.SetTimeScale(0);
  int done = 0;
  std::vector<std::string> shown;
  burst->PoolMoney(200, [&] { ++done; });
  EXPECT_TRUE(burst->GetNode().ActiveFlag());
  const double start = world.GetTime().real_time;
  shown.push_back(burst->money_text_top.Get()->text);
  // Looks at each frame but keeps only changes: 200 / 5 = 40 a coin gives six texts from 120 to
  // 320.
  while (world.GetTime().real_time - start < 1.9) {
    Frames(1);
    if (shown.back() != burst->money_text_top.Get()->text) shown.push_back(burst->money_text_top.Get()->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"120", "160", "200", "240", "280", "320"}));
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(SavedMoney(), 120) << "the burst only shows the money";
  Run(0.15);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(burst->GetNode().ActiveFlag());

  // The action may be empty, and the one from the first burst must not run again.
  burst->PoolMoney(7, {});
  Run(1.05);
  EXPECT_EQ(burst->money_text_top.Get()->text, "121") << "120 + 1.4 rounds to 121";
  Run(1);
  EXPECT_EQ(burst->list_pool_money.size(), 5u) << "the same five coins serve every burst";
  EXPECT_FALSE(burst->GetNode().ActiveFlag());
  EXPECT_EQ(done, 1);
}

TEST_F(PoolMoneyTest, TheLastCoinLandsAtOnePointFourSeconds) {
  world.SetTimeScale(0);
  burst->PoolMoney(100, {});
  Run(1.38);
  EXPECT_EQ(burst->money_text_top.Get()->text, "200") << "four coins of 20 have landed";
  Run(0.05);
  EXPECT_EQ(burst->money_text_top.Get()->text, "220");
}

}  // namespace
}  // namespace tw::test
