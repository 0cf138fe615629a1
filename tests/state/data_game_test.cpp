/*
 * Pins the saved text of the game record and the rules for reading it back. Records are filled
 * through their setters, written with DataGameToJson and compared with literal text, so a changed
 * key name, key order or number form fails here. ReadDataGame is checked from the other side, by a
 * table that pairs each text with its result and with the money and first-open flag left in the
 * record. Empty and null texts give a third outcome, none, beside success and failure.
 */
#include "state/data_game.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// The star list starts as null while the fish dictionary starts as an empty object; a reader of
// old saves meets both forms.
TEST(DataGameJson, NewRecordWritesEveryKeyInOrder) {
  EXPECT_EQ(DataGameToJson(DataGame{}),
            R"({"Money":50,"BagUpgradeProgress":0,"HookUpgradeProgress":0,"RodUpgradeProgress":0,)"
            R"("KnifeUpgradeProgress":0,"Dic_collect_fish":{},"Count_fish_scaled":0,"First_open":true,)"
            R"("List_star_collected":null})");
}

TEST(DataGameJson, KnownRecordWritesGoldenText) {
  DataGame record;
  record.SetMoney(149.5f);
  record.SetBagUpgradeProgress(1);
  record.SetHookUpgradeProgress(2);
  record.SetRodUpgradeProgress(3);
  record.SetKnifeUpgradeProgress(4);
  // Caught in the order C, A, B: the save keeps the order of first catch.
  record.Dic_collect_fish().Set("Salmon", true);
  record.Dic_collect_fish().Set("Anchovy", false);
  record.Dic_collect_fish().Set("Mackerel", true);
  record.SetCount_fish_scaled(7);
  record.SetFirst_open(false);
  record.List_star_collected() = std::vector<bool>{true, false};
  const std::string golden =
      R"({"Money":149.5,"BagUpgradeProgress":1,"HookUpgradeProgress":2,"RodUpgradeProgress":3,)"
      R"("KnifeUpgradeProgress":4,"Dic_collect_fish":{"Salmon":true,"Anchovy":false,"Mackerel":true},)"
      R"("Count_fish_scaled":7,"First_open":false,"List_star_collected":[true,false]})";
  EXPECT_EQ(DataGameToJson(record), golden);

  // Writing again what was just read shows that the reader keeps the fish order and the star list,
  // not only the plain numbers.
  DataGame back;
  ASSERT_TRUE(ReadDataGame(golden, back).Ok());
  EXPECT_EQ(DataGameToJson(back), golden);
}

// Printed at double precision, 0.1f would come out as 0.10000000149011612, so the writer has to
// format it as a float.
TEST(DataGameJson, MoneyKeepsItsShortestFloatForm) {
  DataGame record;
  record.SetMoney(0.1f);
  const std::string text = DataGameToJson(record);
  // The comma belongs to the search text: without it a longer number that begins with 0.1 would
  // match too.
  EXPECT_NE(text.find(R"("Money":0.1,)"), std::string::npos) << text;
  DataGame back;
  ASSERT_TRUE(ReadDataGame(text, back).Ok());
  EXPECT_EQ(back.Money(), 0.1f);
}

// The last two fields are what the record holds after the read. A failed read must leave 50 and
// true: in the case with "BagUpgradeProgress":1.5 the valid Money of 7 must not reach the record.
struct ReadCase {
  const char* text;
  bool ok;
  float money;
  bool first_open;
};

class DataGameRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DataGameRead, FollowsTheRecordRules) {
  const ReadCase& c = GetParam();
  DataGame record;
  const JsonResult result = ReadDataGame(c.text, record);
  EXPECT_EQ(result.Ok(), c.ok) << result.error;
  EXPECT_EQ(record.Money(), c.money);
  EXPECT_EQ(record.First_open(), c.first_open);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataGameRead,
    ::testing::Values(ReadCase{R"({"Money":5,"First_open":false})", true, 5, false},
                      // Keys match in exact case only, and a record with none of its keys is a damaged one.
                      ReadCase{R"({"money":5})", false, 50, true},
                      ReadCase{R"({"money":5,"first_open":false,"bagUpgradeProgress":2})", false, 50, true},
                      ReadCase{"{}", false, 50, true}, ReadCase{R"({"money":5,"First_open":false})", true, 50, false},
                      // A null value keeps the constructor's value, numbers and flags included.
                      ReadCase{R"({"Money":null,"First_open":null})", true, 50, true},
                      ReadCase{R"({"Money":7,"Unknown":[1,2]})", true, 7, true},
                      ReadCase{R"({"Money":7,"BagUpgradeProgress":1.0})", true, 7, true},
                      ReadCase{R"({"Money":7,"BagUpgradeProgress":1.5})", false, 50, true},
                      ReadCase{R"({"Money":"x"})", false, 50, true}, ReadCase{R"({"First_open":1})", false, 50, true},
                      ReadCase{R"({"Dic_collect_fish":{"Sardine":"yes"}})", false, 50, true},
                      ReadCase{R"([1,2])", false, 50, true}, ReadCase{"{bad", false, 50, true}));

TEST(DataGameJson, EmptyAndNullTextHoldNoRecord) {
  DataGame record;
  EXPECT_TRUE(ReadDataGame("", record).IsNone());
  EXPECT_TRUE(ReadDataGame("null", record).IsNone());
  // One known key is enough for a record, even with a null value, whereas "{}" in the table above
  // fails.
  EXPECT_TRUE(ReadDataGame(R"({"List_star_collected":null})", record).Ok());
  EXPECT_FALSE(record.List_star_collected().has_value());
}

}  // namespace
}  // namespace tw
