#include "ads/data_ads_mediation_config.hpp"

#include <algorithm>

#include "platform/prefs/prefs.hpp"

namespace tw {
namespace {

std::shared_ptr<DataAdsMediationConfig> Parse(std::string_view text, JsonStatus& status) {
  auto record = std::make_shared<DataAdsMediationConfig>();
  JsonResult result = FromJson(text, *record);
  status = result.status;
  return result.Ok() ? record : nullptr;
}

std::shared_ptr<DataAdsMediationConfig> Fallback(std::string_view default_text, std::string_view store_key) {
  JsonStatus status;
  if (Prefs::HasKey(store_key)) return Parse(Prefs::GetString(store_key), status);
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

std::shared_ptr<DataAdsMediationConfig> ResolveMediationRecord(std::string_view remote_text, std::string_view default_text,
                                                               std::string_view store_key) {
  if (remote_text.empty()) return Fallback(default_text, store_key);
  JsonStatus status;
  auto record = Parse(remote_text, status);
  if (status == JsonStatus::Ok) {
    Prefs::SetString(store_key, remote_text);
    return record;
  }
  if (status == JsonStatus::None) return Fallback(default_text, store_key);
  return nullptr;
}

}  // namespace tw
