#include "ads/data_ads_mediation_config.hpp"

#include <algorithm>

#include "platform/prefs/prefs_store.hpp"

namespace tw {
namespace {

std::shared_ptr<DataAdsMediationConfig> Parse(std::string_view text, JsonStatus& status) {
  auto record = std::make_shared<DataAdsMediationConfig>();
  JsonResult result = FromJson(text, *record);
  status = result.status;
  return result.Ok() ? record : nullptr;
}

std::shared_ptr<DataAdsMediationConfig> Fallback(PrefsStore& store, std::string_view default_text,
                                                 std::string_view store_key) {
  JsonStatus status;
  if (store.HasKey(store_key)) return Parse(store.GetString(store_key, ""), status);
  return Parse(default_text, status);
}

}  // namespace

int StructID::CompareTo(const StructID& other) const {
  if (Value > other.Value) return 1;
  if (Value < other.Value) return -1;
  return 0;
}

void SortByValue(std::vector<StructID>& list) {
  std::stable_sort(list.begin(), list.end(), [](const StructID& a, const StructID& b) { return a.CompareTo(b) < 0; });
}

std::shared_ptr<DataAdsMediationConfig> ResolveMediationRecord(PrefsStore& store, std::string_view remote_text,
                                                               std::string_view default_text,
                                                               std::string_view store_key) {
  if (remote_text.empty()) return Fallback(store, default_text, store_key);
  JsonStatus status;
  auto record = Parse(remote_text, status);
  if (status == JsonStatus::Ok) {
    store.SetString(store_key, remote_text);
    return record;
  }
  if (status == JsonStatus::None) return Fallback(store, default_text, store_key);
  return nullptr;
}

}  // namespace tw
