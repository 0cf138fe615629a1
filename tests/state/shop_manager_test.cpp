/*
 * Drives the shop through purchases on its four ladders, hook, rod, knife and bag, and checks
 * everything a purchase touches. Money and levels live in the game state, PlayerStats holds the
 * equipped gear and the balance, and ShopManager connects them and announces success or failure.
 * StartHub builds these in the order they depend on each other and then clears the recorded events
 * and log lines, so that a test sees its own purchases alone. A table of function views lets one
 * parameterized test climb every ladder, and the remaining tests cover short funds, the rod on the
 * boat, restored levels, the joint commit and duplicate objects.
 */
#include "state/shop_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fishing/rod_launcher.hpp"
#include "platform/json/number_text.hpp"
#include "state/player_stats.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

/// The hub's game state: the wrapper, the loaded record, the gear and the shop, optionally the rod on the boat.
class ShopTest : public test::StateFixture {
 protected:
  // The record is stored before the game state starts, since that is when it is read. Without the
  // rod, rod_node and launcher stay null.
  void StartHub(float money, bool with_rod = true) {
    prefs->SetString("DataGame", R"({"First_open":false,"Money":)" + FormatFloat(money) + "}");
    StartAnalytics();
    StartGameState();
    if (with_rod) {
      rod_node = world.CreateNode("Rod");
      launcher = world.CreateNode("RodLauncher")->AddComponent<RodLauncher>();
      launcher->obj_rod = rod_node->GetHandle();
    }
    stats = world.CreateNode("PlayerStats")->AddComponent<PlayerStats>();
    // Placed before the gear it follows, the launcher is connected to it as the hub's builder would.
    if (launcher) launcher->ListenTo(*stats);
    shop = world.CreateNode("ShopManager")->AddComponent<ShopManager>();
    // In this first frame the shop equips the gear of the saved levels. The listeners are added
    // afterwards, so they do not see it.
    Frames(1);
    // The lists keep the shared pointers, so a test can compare the very item announced, including
    // a null one.
    shop->PurchaseSuccessful.Add([this](std::shared_ptr<const Item> item) { successes.push_back(item); });
    shop->PurchaseFailed.Add([this](std::shared_ptr<const Item> item) { failures.push_back(item); });
    analytics->Clear();
    log.Clear();
  }

  std::vector<std::string> InfoLines() const { return log.Texts(LogLevel::Info); }
  float SavedMoney() const { return DataGameManager::Instance()->GetMoney(); }

  Node* rod_node = nullptr;
  RodLauncher* launcher = nullptr;
  PlayerStats* stats = nullptr;
  ShopManager* shop = nullptr;
  std::vector<std::shared_ptr<const Item>> successes;
  std::vector<std::shared_ptr<const Item>> failures;
};

/// One ladder seen through the shop's four operations of a kind, so every case runs on all four.
struct LadderView {
  // Also used as the parameter name in the analytics event, so it must match the ladder's event
  // name exactly.
  const char* name;
  ItemType type;
  // The flag selects a paid purchase (true) or a free one (false).
  std::function<void(ShopManager&, bool)> buy;
  std::function<bool(const ShopManager&)> available;
  std::function<bool(const ShopManager&)> at_max;
  // Items are compared by address: the row the shop is on and the gear the player wears must be
  // the same object, not equal copies.
  std::function<const Item*(const ShopManager&)> current;
  std::function<const Item*(const ShopManager&)> next;
  // Dereferences the next row, so it may be called only while there is one; next, by contrast,
  // returns null at the top.
  std::function<float(const ShopManager&)> next_cost;
  std::function<const Item*(const PlayerStats&)> equipped;
};

// The upgrade rows are separate types with their own member, hook, rod, knife or bag, so small
// lambdas reduce them to Item pointers. The other entries are plain member functions that take the
// shop as their first argument.
const LadderView kLadders[] = {
    {"Hook", ItemType::Hook, &ShopManager::HookUpgrade, &ShopManager::IsHookUpgradeAvailable,
     &ShopManager::IsHookMaxUpgraded,
     [](const ShopManager& s) -> const Item* { return s.GetCurrentHookUpgrade()->hook.get(); },
     [](const ShopManager& s) -> const Item* {
       return s.GetNextHookUpgrade() ? s.GetNextHookUpgrade()->hook.get() : nullptr;
     },
     [](const ShopManager& s) { return s.GetNextHookUpgrade()->cost; },
     [](const PlayerStats& p) -> const Item* { return p.currentHook.get(); }},
    {"Rod", ItemType::Rod, &ShopManager::RodUpgrade, &ShopManager::IsRodUpgradeAvailable,
     &ShopManager::IsRodMaxUpgraded,
     [](const ShopManager& s) -> const Item* { return s.GetCurrentRodUpgrade()->rod.get(); },
     [](const ShopManager& s) -> const Item* {
       return s.GetNextRodUpgrade() ? s.GetNextRodUpgrade()->rod.get() : nullptr;
     },
     [](const ShopManager& s) { return s.GetNextRodUpgrade()->cost; },
     [](const PlayerStats& p) -> const Item* { return p.currentRod.get(); }},
    {"Knife", ItemType::Knife, &ShopManager::KnifeUpgrade, &ShopManager::IsKnifeUpgradeAvailable,
     &ShopManager::IsKnifeMaxUpgraded,
     [](const ShopManager& s) -> const Item* { return s.GetCurrentKnifeUpgrade()->knife.get(); },
     [](const ShopManager& s) -> const Item* {
       return s.GetNextKnifeUpgrade() ? s.GetNextKnifeUpgrade()->knife.get() : nullptr;
     },
     [](const ShopManager& s) { return s.GetNextKnifeUpgrade()->cost; },
     [](const PlayerStats& p) -> const Item* { return p.currentKnife.get(); }},
    {"Bag", ItemType::Bag, &ShopManager::BagUpgrade, &ShopManager::IsBagUpgradeAvailable,
     &ShopManager::IsBagMaxUpgraded,
     [](const ShopManager& s) -> const Item* { return s.GetCurrentBagUpgrade()->bag.get(); },
     [](const ShopManager& s) -> const Item* {
       return s.GetNextBagUpgrade() ? s.GetNextBagUpgrade()->bag.get() : nullptr;
     },
     [](const ShopManager& s) { return s.GetNextBagUpgrade()->cost; },
     [](const PlayerStats& p) -> const Item* { return p.currentBag.get(); }},
};

struct PurchaseCase {
  const LadderView* ladder;
  bool paying;
};

class EveryLadderPosition : public ShopTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Climbs each ladder from row 0 to its top, for money or for free, and then tries once more at the top.
TEST_P(EveryLadderPosition, BuysEachNextRowAndRefusesAtTheTop) {
  // The parameter points into kLadders, so the table is shared by the cases and not copied.
  const LadderView& ladder = *GetParam().ladder;
  const bool paying = GetParam().paying;
  // Must cover both rows of whichever ladder is climbed, since a short balance would make a paid
  // purchase fail.
  StartHub(10000);
  EXPECT_EQ(ladder.equipped(*stats), ladder.current(*shop));  // the shop's first frame equipped row 0

  // Each ladder has three rows, 0 to 2, so two purchases reach the top.
  for (int level = 1; level <= 2; ++level) {
    SCOPED_TRACE(std::string(ladder.name) + " to level " + std::to_string(level));
    ASSERT_TRUE(ladder.available(*shop));
    // Read before buying, because the purchase moves the shop on and next would then mean the row
    // after.
    const Item* bought = ladder.next(*shop);
    const float cost = ladder.next_cost(*shop);
    const float before = stats->Money();
    analytics->Clear();
    log.Clear();
    ladder.buy(*shop, paying);

    // A free purchase leaves the balance alone, but the level, the equipped item, the event and
    // the success call are expected just as for a paid one.
    const float after = paying ? before - cost : before;
    EXPECT_EQ(stats->Money(), after);
    EXPECT_EQ(SavedMoney(), after);
    EXPECT_EQ(ladder.current(*shop), bought);
    EXPECT_EQ(ladder.equipped(*stats), bought);
    EXPECT_EQ(DataGameManager::Instance()->GetProgressItemUpgrade(ladder.type), level);
    // The list is not cleared between levels, so its size equals the level; the events and log
    // lines are cleared and must show one entry each time.
    ASSERT_EQ(successes.size(), static_cast<size_t>(level));
    EXPECT_EQ(successes.back().get(), bought);
    EXPECT_EQ(analytics->Events(),
              (std::vector<AnalyticsEvent>{{"Upgrade_11", {{ladder.name, std::to_string(level)}}}}));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Purchase of " + bought->DisplayName +
                                                     " Successful! | Player Balance: $" + FormatFloat(after)}));
  }

  // At the top there is no item to name: listeners receive null and the message leaves out the "of
  // ..." part.
  EXPECT_TRUE(ladder.at_max(*shop));
  EXPECT_EQ(ladder.next(*shop), nullptr);
  const float money = stats->Money();
  analytics->Clear();
  log.Clear();
  ladder.buy(*shop, paying);
  EXPECT_EQ(stats->Money(), money);
  EXPECT_EQ(DataGameManager::Instance()->GetProgressItemUpgrade(ladder.type), 2);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], nullptr);
  EXPECT_TRUE(analytics->Events().empty());
  EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Purchase Failed! | Player Balance: $" + FormatFloat(money)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EveryLadderPosition,
                         ::testing::Values(PurchaseCase{&kLadders[0], true}, PurchaseCase{&kLadders[0], false},
                                           PurchaseCase{&kLadders[1], true}, PurchaseCase{&kLadders[1], false},
                                           PurchaseCase{&kLadders[2], true}, PurchaseCase{&kLadders[2], false},
                                           PurchaseCase{&kLadders[3], true}, PurchaseCase{&kLadders[3], false}),
                         [](const auto& info) {
                           // Gives case names such as HookMoney and HookFree instead of numbers;
                           // gtest needs them to be unique.
                           return std::string(info.param.ladder->name) + (info.param.paying ? "Money" : "Free");
                         });

TEST_F(ShopTest, ShortMoneyFailsWithTheItemAndChangesNothing) {
  // The first hook upgrade costs 150, so the balance is half a unit short.
  StartHub(149.5f);
  shop->HookUpgrade(true);
  EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Purchase of 1 Failed! | Player Balance: $149.5"}));
  ASSERT_EQ(failures.size(), 1u);
  // Unlike a refusal at the top, this one carries the item that was asked for, row 1, so a
  // listener can tell the two apart.
  EXPECT_EQ(failures[0], DataGameManager::Instance()->BaseHookUpgrades()[1].hook);
  EXPECT_EQ(stats->Money(), 149.5f);
  EXPECT_EQ(SavedMoney(), 149.5f);
  EXPECT_EQ(DataGameManager::Instance()->GetProgressItemUpgrade(ItemType::Hook), 0);
  EXPECT_EQ(shop->GetCurrentHookUpgrade(), &DataGameManager::Instance()->BaseHookUpgrades()[0]);
  EXPECT_TRUE(analytics->Events().empty());
  EXPECT_TRUE(successes.empty());
}

TEST_F(ShopTest, MoneyEqualToTheCostBuysAndLeavesZero) {
  StartHub(150);
  EXPECT_TRUE(shop->IsFundsAvailable(150));
  // A cost just above the balance marks the other side of the limit: equal is enough, 0.01 more is
  // not.
  EXPECT_FALSE(shop->IsFundsAvailable(150.01f));
  shop->RodUpgrade(true);
  EXPECT_EQ(stats->Money(), 0);
  EXPECT_EQ(SavedMoney(), 0);
  EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Purchase of Carbon Rod Successful! | Player Balance: $0"}));
}

// The hook named "1" is the dive hook, which needs no rod on the boat. It is bought for free and
// the next one for money, so the rod must follow the equipped hook and not the payment.
TEST_F(ShopTest, DiveHookHidesTheRodAndTheNextHookShowsItAgain) {
  StartHub(1000);
  EXPECT_TRUE(rod_node->ActiveFlag());
  shop->HookUpgrade(false);
  EXPECT_EQ(stats->currentHook->DisplayName, "1");
  EXPECT_FALSE(rod_node->ActiveFlag());
  shop->HookUpgrade(true);
  EXPECT_TRUE(rod_node->ActiveFlag());
}

TEST_F(ShopTest, RodPurchaseShowsTheRodsPicture) {
  StartHub(1000);
  // The first picture comes from equipping row 0 in the hub's first frame, before anything was
  // bought.
  EXPECT_EQ(launcher->sprite_rod, "art/gear/rod_bamboo.svg");
  shop->RodUpgrade(true);
  EXPECT_EQ(launcher->sprite_rod, "art/gear/rod_carbon.svg");
}

// Each hub load brings a new rod launcher for the same gear: it follows the gear by itself and takes its
// listeners away when its hub goes.
TEST_F(ShopTest, ALauncherOfALaterHubFollowsTheGearAndLeavesNoListenerBehind) {
  StartHub(1000, /*with_rod=*/false);
  for (int hub = 0; hub < 2; ++hub) {
    Node* rod = world.CreateNode("Rod");
    auto* later = world.CreateNode("RodLauncher")->AddComponent<RodLauncher>();
    later->obj_rod = rod->GetHandle();
    // No frame runs between creating the launcher and this purchase, so it has to be connected as
    // soon as it is added.
    shop->RodUpgrade(false);
    EXPECT_EQ(later->sprite_rod, stats->currentRod->DisplayImage);
    world.Destroy(&later->GetNode());
    Frames(1);
    // The gear outlives the hub, so a listener left here would call into a destroyed launcher at
    // the next rod change.
    EXPECT_TRUE(stats->RodShown.Empty() && stats->RodHidden.Empty() && stats->RodChanged.Empty()) << hub;
  }
  // Each round buys one row, so two rounds go from the first rod through the Carbon Rod to the
  // Legend Rod.
  EXPECT_EQ(stats->currentRod->DisplayName, "Legend Rod");
}

TEST_F(ShopTest, PaidPurchaseWithoutTheRodOnTheBoatStillDeliversWhatWasPaidFor) {
  // No rod and no launcher exist, so nothing listens when the dive hook hides the rod; the
  // purchase must still finish, taking 150 from 1000.
  StartHub(1000, /*with_rod=*/false);
  shop->HookUpgrade(true);
  EXPECT_EQ(stats->Money(), 850);
  EXPECT_EQ(DataGameManager::Instance()->GetProgressItemUpgrade(ItemType::Hook), 1);
  EXPECT_EQ(stats->currentHook->DisplayName, "1");
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Purchase of 1 Successful! | Player Balance: $850"}));
}

TEST_F(ShopTest, ShopStartsFromTheSavedLevelsAndEquipsThem) {
  // Built by hand because StartHub would store a record of its own. The knife and bag levels are
  // left out, so both start at row 0.
  prefs->SetString("DataGame", R"({"First_open":false,"HookUpgradeProgress":1,"RodUpgradeProgress":2})");
  StartAnalytics();
  StartGameState();
  Node* rod = world.CreateNode("Rod");
  auto* rod_launcher = world.CreateNode("RodLauncher")->AddComponent<RodLauncher>();
  rod_launcher->obj_rod = rod->GetHandle();
  auto* gear = world.CreateNode("PlayerStats")->AddComponent<PlayerStats>();
  rod_launcher->ListenTo(*gear);
  auto* shop_manager = world.CreateNode("ShopManager")->AddComponent<ShopManager>();
  Frames(1);
  EXPECT_EQ(gear->currentHook->DisplayName, "1");
  EXPECT_FALSE(rod->ActiveFlag());
  EXPECT_EQ(gear->currentRod->DisplayName, "Legend Rod");
  EXPECT_EQ(rod_launcher->sprite_rod, "art/gear/rod_legend.svg");
  EXPECT_EQ(gear->currentKnife->DisplayName, "Kitchen Knife");
  EXPECT_EQ(gear->currentBag->DisplayName, "Bucket");
  EXPECT_TRUE(shop_manager->IsRodMaxUpgraded());
  // Progress is the level divided by 3, so the rod at its top level of 2 reports 2/3 and not 1.
  EXPECT_FLOAT_EQ(shop_manager->GetHookUpgradeProgress(), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(shop_manager->GetRodUpgradeProgress(), 2.0f / 3.0f);
  EXPECT_EQ(shop_manager->GetKnifeUpgradeProgress(), 0);
}

// The charge and the raised level are one commit: no moment holds the money taken and the old level.
TEST_F(ShopTest, APaidPurchaseCommitsTheChargeAndTheLevelTogether) {
  StartHub(1000);
  prefs->ResetWrites();
  shop->HookUpgrade(true);
  EXPECT_EQ(prefs->Writes("DataGame"), 2);
  // The outer list holds commits and the inner one the keys written in each: two writes of the
  // record, charge and level, in a single commit.
  EXPECT_EQ(prefs->Commits(), (std::vector<std::vector<std::string>>{{"DataGame", "DataGame"}}));
  EXPECT_EQ(SavedMoney(), 850);
  EXPECT_EQ(analytics->Events(), (std::vector<AnalyticsEvent>{{"Upgrade_11", {{"Hook", "1"}}}}));
}

TEST_F(ShopTest, FundsGoThroughTheGameStateAndItsClamp) {
  StartHub(100);
  stats->AddFunds(25.5f);
  EXPECT_EQ(stats->Money(), 125.5f);
  // Removing more than the balance stops at 0: 125.5 less 1000 does not go negative, in the stats
  // or in the saved record.
  stats->RemoveFunds(1000);
  EXPECT_EQ(stats->Money(), 0);
  EXPECT_EQ(SavedMoney(), 0);
  EXPECT_FALSE(stats->inGame);
}

TEST_F(ShopTest, SecondCopiesOfTheGearAndTheShopRemoveThemselves) {
  StartHub(100);
  world.CreateNode("PlayerStats (copy)")->AddComponent<PlayerStats>();
  world.CreateNode("ShopManager (copy)")->AddComponent<ShopManager>();
  // After this frame the copies must be gone, and Instance must still give the objects StartHub
  // made, so a second hub load cannot replace the gear.
  Frames(1);
  EXPECT_EQ(PlayerStats::Instance(), stats);
  EXPECT_EQ(ShopManager::Instance(), shop);
  EXPECT_EQ(world.FindComponents<PlayerStats>().size(), 1u);
  EXPECT_EQ(world.FindComponents<ShopManager>().size(), 1u);
}

}  // namespace
}  // namespace tw
