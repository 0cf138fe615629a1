#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_record.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace tw {

/// One priced ad unit: its id and its price floor in US dollars per thousand impressions (-1: no price).
class StructID {
 public:
  std::string Id;
  float Value = 0;

  /// A usable benchmark: an id, and a price.
  bool isAvalible() const { return !Id.empty() && Value != -1; }
  /// +1, -1 or 0 as this Value is greater than, smaller than or equal to the other's.
  int CompareTo(const StructID& other) const;
};

/// One waterfall of the automatic floor strategy: priced units from the highest Value down, then IdHi, then IdMe.
class DataAdmobAutoFloor {
 public:
  std::vector<StructID> ListManualID;
  std::string IdHi;
  std::string IdMe;
};

/// The mediation record of the remote key "my_mediation": the strategy, every unit id, the first network's SDK
/// key, the load delays and the price tiers. Absent members keep these defaults (0, empty).
class DataAdsMediationConfig {
 public:
  int TypeMediation = 0;
  int TypeOpenAds = 0;
  std::string MaxSDKKey;
  std::string IdOpenAds;
  std::string IdFA;
  std::string IdRW;
  std::string IdBN;
  std::string IdBNAdmob;
  std::string IdOpenAdsAdmob;
  float TimeDelayLoad = 0;
  float TimeDelayReload = 0;
  float ValueAdd = 0;
  DataAdmobAutoFloor DataAdmobAutoFloorFA;
  DataAdmobAutoFloor DataAdmobAutoFloorRW;
  DataAdmobAutoFloor DataAdmobAutoFloorBN;
  std::vector<StructID> ListManualIDFA;
  std::vector<StructID> ListManualIDRW;
  std::vector<StructID> ListManualIDBN;
  std::vector<StructID> ListIDAddValueFA;
  std::vector<StructID> ListIDAddValueRW;
  std::vector<StructID> ListIDAddValueBN;
  StructID BenchmarkFA;
  StructID BenchmarkRW;
};

/// Sorts a tier list ascending by Value, in place; units of equal Value keep their order.
void SortByValue(std::vector<StructID>& list);

/// The record in force for a remote "my_mediation" text, the first usable one of: the remote text (then stored verbatim
/// under `store_key` in `store`), the stored copy, `default_text`. Usable means it reads and its `TypeMediation` is 0,
/// 1 or 2 (present: an absent one names no strategy). Each unusable text is skipped with a warning naming it, so one
/// bad member neither turns the ads off nor replaces a good stored copy. Null when none is usable. The record is shared
/// so that strategies keep what they were given alive across a new record.
std::shared_ptr<DataAdsMediationConfig> ResolveMediationRecord(PrefsStore& store, std::string_view remote_text,
                                                               std::string_view default_text,
                                                               std::string_view store_key);

template <>
struct JsonFields<StructID> {
  static void Describe(JsonRecord<StructID>& r) { r.Field("Id", &StructID::Id).Field("Value", &StructID::Value); }
};

template <>
struct JsonFields<DataAdmobAutoFloor> {
  static void Describe(JsonRecord<DataAdmobAutoFloor>& r) {
    r.Field("ListManualID", &DataAdmobAutoFloor::ListManualID)
        .Field("IdHi", &DataAdmobAutoFloor::IdHi)
        .Field("IdMe", &DataAdmobAutoFloor::IdMe);
  }
};

template <>
struct JsonFields<DataAdsMediationConfig> {
  static void Describe(JsonRecord<DataAdsMediationConfig>& r) {
    using C = DataAdsMediationConfig;
    r.Field("TypeMediation", &C::TypeMediation)
        .Field("TypeOpenAds", &C::TypeOpenAds)
        .Field("MaxSDKKey", &C::MaxSDKKey)
        .Field("IdOpenAds", &C::IdOpenAds)
        .Field("IdFA", &C::IdFA)
        .Field("IdRW", &C::IdRW)
        .Field("IdBN", &C::IdBN)
        .Field("IdBNAdmob", &C::IdBNAdmob)
        .Field("IdOpenAdsAdmob", &C::IdOpenAdsAdmob)
        .Field("TimeDelayLoad", &C::TimeDelayLoad)
        .Field("TimeDelayReload", &C::TimeDelayReload)
        .Field("ValueAdd", &C::ValueAdd)
        .Field("DataAdmobAutoFloorFA", &C::DataAdmobAutoFloorFA)
        .Field("DataAdmobAutoFloorRW", &C::DataAdmobAutoFloorRW)
        .Field("DataAdmobAutoFloorBN", &C::DataAdmobAutoFloorBN)
        .Field("ListManualIDFA", &C::ListManualIDFA)
        .Field("ListManualIDRW", &C::ListManualIDRW)
        .Field("ListManualIDBN", &C::ListManualIDBN)
        .Field("ListIDAddValueFA", &C::ListIDAddValueFA)
        .Field("ListIDAddValueRW", &C::ListIDAddValueRW)
        .Field("ListIDAddValueBN", &C::ListIDAddValueBN)
        .Field("BenchmarkFA", &C::BenchmarkFA)
        .Field("BenchmarkRW", &C::BenchmarkRW);
  }
};

}  // namespace tw
