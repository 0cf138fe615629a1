#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "fixtures/dying_prefs.hpp"
#include "state/data_game.hpp"
#include "state/data_inventory.hpp"
#include "state/player_inventory.hpp"
#include "state/player_stats.hpp"
#include "state/shop_manager.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

// Operations that write more than one record, or one record more than once, killed at each of their writes in
// turn: what the next start reads back is always the state before the operation or the state after it.
class KillBetweenWritesTest : public test::StateFixture {
 protected:
  /// Plays `operation` once for every write it makes, on a fresh run prepared by `prepare` and killed at that
  /// write, and once more to its end; `read_back` describes what a restart finds. Returns the descriptions seen.
  std::set<std::string> AtEveryKill(const std::function<void(test::DyingPrefs&)>& prepare,
                                    const std::function<void()>& operation,
                                    const std::function<std::string(MemoryPrefs&)>& read_back) {
    std::set<std::string> seen;
    int writes = 0;
    for (int kill = 0; kill == 0 || kill <= writes; ++kill) {
      for (const auto& root : std::vector<std::shared_ptr<Node>>(world.Roots())) world.Destroy(root.get());
      Frames(1);
      auto store = std::make_shared<test::DyingPrefs>();
      world.Services().Provide<PrefsStore>(store);
      prepare(*store);
      store->DieAtWrite(kill);
      operation();
      if (kill == 0) writes = store->Writes();
      seen.insert(read_back(*store->Restarted()));
    }
    EXPECT_GE(writes, 1);
    return seen;
  }

  /// The game state over a record holding `money`, and the gear; the shop too when asked for.
  std::function<void(test::DyingPrefs&)> GameWithMoney(int money, bool with_shop) {
    return [this, money, with_shop](test::DyingPrefs& store) {
      store.SetString(DataGame::kKey, R"({"First_open":false,"Money":)" + std::to_string(money) + "}");
      StartGameState();
      world.CreateNode("PlayerStats")->AddComponent<PlayerStats>();
      if (with_shop) world.CreateNode("ShopManager")->AddComponent<ShopManager>();
      Frames(1);
    };
  }

  static DataGame SavedGame(MemoryPrefs& store) {
    DataGame game;
    EXPECT_TRUE(ReadDataGame(store.GetString(DataGame::kKey, ""), game).Ok());
    return game;
  }
};

TEST_F(KillBetweenWritesTest, APurchaseKeepsTheMoneyOrDeliversTheLevel) {
  const auto seen = AtEveryKill(
      GameWithMoney(1000, true), [] { ShopManager::Instance()->HookUpgrade(true); },
      [](MemoryPrefs& store) {
        const DataGame game = SavedGame(store);
        return std::to_string(static_cast<int>(game.Money())) + " at hook " +
               std::to_string(game.HookUpgradeProgress());
      });
  EXPECT_EQ(seen, (std::set<std::string>{"1000 at hook 0", "850 at hook 1"}));
}

TEST_F(KillBetweenWritesTest, AChestClaimIsPaidAndMarkedOrNeither) {
  const auto seen = AtEveryKill(
      GameWithMoney(100, false),
      [] { PlayerStats::Instance()->AddFunds(75, [] { DataGameManager::Instance()->CollectedStar(0); }); },
      [](MemoryPrefs& store) {
        const DataGame game = SavedGame(store);
        const bool claimed = game.List_star_collected() && game.List_star_collected()->at(0);
        return std::to_string(static_cast<int>(game.Money())) + (claimed ? " claimed" : " open");
      });
  EXPECT_EQ(seen, (std::set<std::string>{"100 open", "175 claimed"}));
}

TEST_F(KillBetweenWritesTest, AProcessedFishIsStillCaughtOrIsItsDish) {
  const auto seen = AtEveryKill(
      [&](test::DyingPrefs& store) {
        store.SetString(DataInventory::kKey, R"({"unscaledFish":[{"fish_name":"Sardine"}],"scaledFish":[]})");
        StartGameState();
        world.CreateNode("PlayerInventory")->AddComponent<PlayerInventory>();
        Frames(1);
      },
      [] {
        PlayerInventory& bag = *PlayerInventory::Instance();
        auto dish = std::make_shared<FishItem>(*bag.PeekNextUnScaledFish());
        dish->scaled = true;
        dish->value = 12;
        bag.CommitProcessedFish(dish);
      },
      [](MemoryPrefs& store) {
        DataInventory bag;
        EXPECT_TRUE(ReadDataInventory(store.GetString(DataInventory::kKey, ""), bag).Ok());
        return std::to_string(bag.unscaledFish.size()) + " caught, " + std::to_string(bag.scaledFish.size()) +
               " dishes";
      });
  EXPECT_EQ(seen, (std::set<std::string>{"1 caught, 0 dishes", "0 caught, 1 dishes"}));
}

}  // namespace
}  // namespace tw
