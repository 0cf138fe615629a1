/*
 * Pins down which mediation record takes effect out of the remote text, the stored copy and the
 * built-in default, tried in that order. The table runs ResolveMediationRecord once per case on a
 * fresh in-memory store and checks the chosen record, what the store holds afterwards and which
 * sources were warned about. Two plain tests then cover nested fields, tier sorting and benchmark
 * validity.
 */
#include "ads/data_ads_mediation_config.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "platform/prefs/memory_prefs.hpp"

namespace tw {
namespace {

constexpr const char* kKey = "data_adsconfig_default";
constexpr const char* kDefault = R"({"TypeMediation":2,"IdFA":"default"})";
constexpr const char* kStored = R"({"TypeMediation":1,"IdFA":"stored"})";

// For `stored` and `stored_after`, no value means the key is absent, while an empty string means
// the key exists with empty text. The two behave differently: an absent copy is passed over
// silently, an empty one draws a warning.
struct ResolutionCase {
  const char* name;
  std::string remote;
  std::optional<std::string> stored;
  const char* default_text;
  std::optional<std::string> expected_id;  // IdFA of the record in force; none: no record
  std::optional<std::string> stored_after;
  std::vector<std::string> warned = {};  // the records named in warnings, in order
};

class ResolutionTable : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionTable, PutsThisRecordInForce) {
  const ResolutionCase& c = GetParam();
  MemoryPrefs store;
  if (c.stored) store.SetString(kKey, *c.stored);
  // Created after the store is seeded, so it captures what the resolution itself logs.
  LogCapture log;
  auto record = ResolveMediationRecord(store, c.remote, c.default_text, kKey);
  if (c.expected_id) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->IdFA, *c.expected_id);
  } else {
    EXPECT_EQ(record, nullptr);
  }
  // Checked apart from the text, because GetString would return its fallback "" both for a missing
  // key and for an empty stored copy.
  EXPECT_EQ(store.HasKey(kKey), c.stored_after.has_value());
  if (c.stored_after) {
    EXPECT_EQ(store.GetString(kKey, ""), *c.stored_after);
  }
  std::vector<std::string> warned;
  for (const auto& entry : log.Entries()) {
    // Any entry that is not a warning fails the case, so a resolution that logs at another level
    // does not pass unnoticed.
    EXPECT_EQ(entry.level, LogLevel::Warning) << entry.text;
    // Names are collected in log order, so the comparison below also proves the order in which
    // sources were tried and rejected. The quotes are part of the searched text.
    for (const char* name : {"\"my_mediation\"", "\"data_adsconfig_default\"", "built-in"})
      if (entry.text.find(name) != std::string::npos) warned.push_back(name);
  }
  EXPECT_EQ(warned, c.warned);
}

// These repeat the names searched for in the loop above; a change to the wording of a warning has
// to be made in both places.
constexpr const char* kRemoteName = "\"my_mediation\"";
constexpr const char* kStoredName = "\"data_adsconfig_default\"";
constexpr const char* kBuiltInName = "built-in";
// The odd spacing and the unknown field are deliberate: the stored text must equal this one
// character for character, which a record written back from its parsed form would not.
const std::string kRemote = "{ \"TypeMediation\" : 0, \"IdFA\" : \"remote\", \"Unknown\": [1, 2] }";

// Empty, blank and "null" remote texts count as no record and fall through silently. Malformed
// text, a wrong field type or a strategy outside 0 to 2 also falls through, but with a warning. A
// missing strategy is refused too, not read as 0. Only a usable remote record is written to the
// store: the default never is, and a bad stored copy is left as it was. For example, remote "[1]",
// stored "{}" and default "[" give no record, three warnings and an unchanged "{}".
INSTANTIATE_TEST_SUITE_P(
    Resolution, ResolutionTable,
    ::testing::Values(
        ResolutionCase{"RemoteWinsAndIsStoredVerbatim", kRemote, kStored, kDefault, "remote", kRemote},
        ResolutionCase{"EmptyRemoteNothingStoredGivesDefault", "", std::nullopt, kDefault, "default", std::nullopt},
        ResolutionCase{"EmptyRemoteGivesStoredCopy", "", kStored, kDefault, "stored", kStored},
        ResolutionCase{"NullRemoteGivesStoredCopy", "null", kStored, kDefault, "stored", kStored},
        ResolutionCase{"BlankRemoteGivesDefault", "  ", std::nullopt, kDefault, "default", std::nullopt},
        ResolutionCase{"BlankRemoteGivesStoredCopy", " \n ", kStored, kDefault, "stored", kStored},
        ResolutionCase{"NullRemoteNothingStoredGivesDefault", "null", std::nullopt, kDefault, "default", std::nullopt},
        ResolutionCase{
            "MalformedRemoteFallsToTheStoredCopy", "{oops", kStored, kDefault, "stored", kStored, {kRemoteName}},
        ResolutionCase{"WrongTypeRemoteFallsToTheStoredCopy",
                       R"({"TypeMediation":"1"})",
                       kStored,
                       kDefault,
                       "stored",
                       kStored,
                       {kRemoteName}},
        ResolutionCase{"WrongTypeRemoteNothingStoredGivesDefault",
                       R"({"TypeMediation":1,"IdFA":2})",
                       std::nullopt,
                       kDefault,
                       "default",
                       std::nullopt,
                       {kRemoteName}},
        ResolutionCase{"UnknownStrategyIsNotStored",
                       R"({"TypeMediation":3,"IdFA":"remote"})",
                       kStored,
                       kDefault,
                       "stored",
                       kStored,
                       {kRemoteName}},
        ResolutionCase{"NegativeStrategyIsNotStored",
                       R"({"TypeMediation":-1})",
                       std::nullopt,
                       kDefault,
                       "default",
                       std::nullopt,
                       {kRemoteName}},
        ResolutionCase{
            "EmptyObjectNamesNoStrategy", "{}", std::nullopt, kDefault, "default", std::nullopt, {kRemoteName}},
        ResolutionCase{"MalformedStoredCopyGivesDefault", "", "{bad", kDefault, "default", "{bad", {kStoredName}},
        ResolutionCase{"EmptyStoredCopyGivesDefault", "", "", kDefault, "default", "", {kStoredName}},
        ResolutionCase{"TruncatedStoredCopyGivesDefault",
                       "",
                       R"({"TypeMediation":1,"IdF)",
                       kDefault,
                       "default",
                       R"({"TypeMediation":1,"IdF)",
                       {kStoredName}},
        ResolutionCase{"UnusableStoredCopyGivesDefault",
                       "null",
                       R"({"TypeMediation":9})",
                       kDefault,
                       "default",
                       R"({"TypeMediation":9})",
                       {kStoredName}},
        ResolutionCase{"EverythingUnusableGivesNothing",
                       "[1]",
                       "{}",
                       "[",
                       std::nullopt,
                       "{}",
                       {kRemoteName, kStoredName, kBuiltInName}},
        ResolutionCase{
            "MalformedDefaultGivesNothing", "", std::nullopt, "[", std::nullopt, std::nullopt, {kBuiltInName}},
        ResolutionCase{"LowerCaseNamesMatch", R"({"typeMediation":1,"idFA":"lower"})", std::nullopt, kDefault, "lower",
                       R"({"typeMediation":1,"idFA":"lower"})"}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return std::string(info.param.name); });

TEST(MediationRecord, ReadsNestedRecordsAndSortsTiersStably) {
  MemoryPrefs store;
  auto record = ResolveMediationRecord(
      store,
      R"({"typeMediation":2,"ListIDAddValueFA":[{"Id":"c","Value":20},{"Id":"a","Value":5},{"Id":"b","Value":10}],
          "BenchmarkFA":{"Id":"bench","Value":-1},"DataAdmobAutoFloorFA":{"IdHi":"hi","ListManualID":null}})",
      "", kKey);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->TypeMediation, 2);
  // BenchmarkFA is present but switched off by its value of -1; BenchmarkRW is not in the text at
  // all. Both must read as not available.
  EXPECT_FALSE(record->BenchmarkFA.isAvalible());
  EXPECT_FALSE(record->BenchmarkRW.isAvalible());
  EXPECT_EQ(record->DataAdmobAutoFloorFA.IdHi, "hi");
  // An explicit null for a list reads as an empty list and does not make the record unusable.
  EXPECT_TRUE(record->DataAdmobAutoFloorFA.ListManualID.empty());
  // Ascending by Value: the tiers 20, 5, 10 (c, a, b) become 5, 10, 20 (a, b, c).
  SortByValue(record->ListIDAddValueFA);
  ASSERT_EQ(record->ListIDAddValueFA.size(), 3u);
  EXPECT_EQ(record->ListIDAddValueFA[0].Id, "a");
  EXPECT_EQ(record->ListIDAddValueFA[2].Id, "c");
}

TEST(MediationRecord, BenchmarkValidity) {
  // Exactly -1 switches a benchmark off, so 0 and even -3 still count as valid; an empty Id is
  // invalid whatever the value.
  EXPECT_TRUE((StructID{"x", 0}).isAvalible());
  EXPECT_TRUE((StructID{"x", -3}).isAvalible());
  EXPECT_FALSE((StructID{"x", -1}).isAvalible());
  EXPECT_FALSE((StructID{"", 10}).isAvalible());
  // The order comes from Value alone: two entries with different Ids and the same Value compare as
  // equal.
  EXPECT_EQ((StructID{"a", 2}).CompareTo(StructID{"b", 1}), 1);
  EXPECT_EQ((StructID{"a", 1}).CompareTo(StructID{"b", 2}), -1);
  EXPECT_EQ((StructID{"a", 1}).CompareTo(StructID{"b", 1}), 0);
}

}  // namespace
}  // namespace tw
