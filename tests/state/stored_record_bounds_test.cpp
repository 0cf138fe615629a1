#include <gtest/gtest.h>

#include <string>

#include "state/state_fixture.hpp"

namespace tw::test {
namespace {

using StoredRecordBounds = StateFixture;

// A saved record is read through the bounded reader: nesting past its depth, even under a key the game never
// reads, is unreadable text, kept under the backup key, and the game starts fresh instead of crashing every start.
TEST_F(StoredRecordBounds, ARecordNestedPastTheDepthLimitIsKeptAsUnreadable) {
  const std::string text = R"({"Money":900,"Notes":)" + std::string(12000, '[') + std::string(12000, ']') + "}";
  prefs->SetString("DataGame", text);
  DataGameManager& manager = StartGameState();
  EXPECT_EQ(manager.GetMoney(), 50);
  EXPECT_EQ(Stored("DataGame_corrupt"), text);
  EXPECT_EQ(log.Count(LogLevel::Error, "Stored DataGame unreadable; kept under DataGame_corrupt"), 1);
  EXPECT_TRUE(log.Contains("DataGame: nested deeper than 64 levels"));
}

// However many entries a saved collection holds, it is read in one linear pass and kept in its order.
TEST_F(StoredRecordBounds, ALargeCollectionIsReadWhole) {
  std::string text = R"({"Money":900,"Dic_collect_fish":{)";
  for (int i = 0; i < 100000; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":true";
  prefs->SetString("DataGame", text + "}}");
  DataGameManager& manager = StartGameState();
  EXPECT_EQ(manager.GetMoney(), 900);
  const auto& collection = manager.GetDataGame().Dic_collect_fish();
  ASSERT_GE(collection.Size(), 100000u);
  EXPECT_EQ(collection.KeyAt(0), "0");
  EXPECT_EQ(collection.KeyAt(99999), "99999");
  EXPECT_FALSE(prefs->HasKey("DataGame_corrupt"));
}

}  // namespace
}  // namespace tw::test
