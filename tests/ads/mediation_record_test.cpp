#include "ads/data_ads_mediation_config.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "platform/prefs/memory_prefs.hpp"

namespace tw {
namespace {

constexpr const char* kKey = "data_adsconfig_default";
constexpr const char* kDefault = R"({"TypeMediation":2,"IdFA":"default"})";
constexpr const char* kStored = R"({"TypeMediation":1,"IdFA":"stored"})";

struct ResolutionCase {
  const char* name;
  std::string remote;
  std::optional<std::string> stored;
  const char* default_text;
  std::optional<std::string> expected_id;  // IdFA of the record in force; none: no record
  std::optional<std::string> stored_after;
};

class ResolutionTable : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionTable, PutsThisRecordInForce) {
  const ResolutionCase& c = GetParam();
  MemoryPrefs store;
  if (c.stored) store.SetString(kKey, *c.stored);
  auto record = ResolveMediationRecord(store, c.remote, c.default_text, kKey);
  if (c.expected_id) {
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->IdFA, *c.expected_id);
  } else {
    EXPECT_EQ(record, nullptr);
  }
  EXPECT_EQ(store.HasKey(kKey), c.stored_after.has_value());
  if (c.stored_after) {
    EXPECT_EQ(store.GetString(kKey, ""), *c.stored_after);
  }
}

const std::string kRemote = "{ \"IdFA\" : \"remote\", \"Unknown\": [1, 2] }";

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
        ResolutionCase{"MalformedRemoteGivesNothingDespiteCopy", "{oops", kStored, kDefault, std::nullopt, kStored},
        ResolutionCase{"WrongTypeRemoteGivesNothing", R"({"TypeMediation":"1"})", kStored, kDefault, std::nullopt, kStored},
        ResolutionCase{"EmptyObjectIsARecord", "{}", std::nullopt, kDefault, "", "{}"},
        ResolutionCase{"MalformedStoredCopyGivesNothing", "", "{bad", kDefault, std::nullopt, "{bad"},
        ResolutionCase{"MalformedDefaultGivesNothing", "", std::nullopt, "[", std::nullopt, std::nullopt},
        ResolutionCase{"LowerCaseNamesMatch", R"({"idFA":"lower"})", std::nullopt, kDefault, "lower", R"({"idFA":"lower"})"}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return std::string(info.param.name); });

TEST(MediationRecord, ReadsNestedRecordsAndSortsTiersStably) {
  MemoryPrefs store;
  auto record = ResolveMediationRecord(store,
      R"({"typeMediation":3,"ListIDAddValueFA":[{"Id":"c","Value":20},{"Id":"a","Value":5},{"Id":"b","Value":10}],
          "BenchmarkFA":{"Id":"bench","Value":-1},"DataAdmobAutoFloorFA":{"IdHi":"hi","ListManualID":null}})",
      "", kKey);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->TypeMediation, 3);
  EXPECT_FALSE(record->BenchmarkFA.isAvalible());
  EXPECT_FALSE(record->BenchmarkRW.isAvalible());
  EXPECT_EQ(record->DataAdmobAutoFloorFA.IdHi, "hi");
  EXPECT_TRUE(record->DataAdmobAutoFloorFA.ListManualID.empty());
  SortByValue(record->ListIDAddValueFA);
  ASSERT_EQ(record->ListIDAddValueFA.size(), 3u);
  EXPECT_EQ(record->ListIDAddValueFA[0].Id, "a");
  EXPECT_EQ(record->ListIDAddValueFA[2].Id, "c");
}

TEST(MediationRecord, BenchmarkValidity) {
  EXPECT_TRUE((StructID{"x", 0}).isAvalible());
  EXPECT_TRUE((StructID{"x", -3}).isAvalible());
  EXPECT_FALSE((StructID{"x", -1}).isAvalible());
  EXPECT_FALSE((StructID{"", 10}).isAvalible());
  EXPECT_EQ((StructID{"a", 2}).CompareTo(StructID{"b", 1}), 1);
  EXPECT_EQ((StructID{"a", 1}).CompareTo(StructID{"b", 2}), -1);
  EXPECT_EQ((StructID{"a", 1}).CompareTo(StructID{"b", 1}), 0);
}

}  // namespace
}  // namespace tw
