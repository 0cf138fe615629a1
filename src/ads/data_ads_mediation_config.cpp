#include "ads/data_ads_mediation_config.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace tw {
namespace {

// Read onto a record that names no strategy, so that a text without "TypeMediation" is told apart from one that
// asks for strategy 0.
constexpr int kNoStrategy = -1;

void Warn(std::string_view record, std::string_view why) {
  Log::Warning("Mediation record " + std::string(record) + " unusable: " + std::string(why));
}

// The record a text holds when it can run ads: it reads, and it names one of the three strategies. Null, with a
// warning naming `record`, otherwise; a text that holds no record is only worth a warning when `warn_if_none`.
std::shared_ptr<DataAdsMediationConfig> Usable(std::string_view text, std::string_view record, bool warn_if_none) {
  auto config = std::make_shared<DataAdsMediationConfig>();
  config->TypeMediation = kNoStrategy;
  const JsonResult result = FromJson(text, *config);
  if (result.IsNone()) {
    if (warn_if_none) Warn(record, "it holds no record");
    return nullptr;
  }
  if (result.Failed()) {
    Warn(record, result.error);
    return nullptr;
  }
  if (config->TypeMediation < 0 || config->TypeMediation > 2) {
    Warn(record, config->TypeMediation == kNoStrategy
                     ? std::string("TypeMediation names no strategy")
                     : "TypeMediation " + std::to_string(config->TypeMediation) + " is not 0, 1 or 2");
    return nullptr;
  }
  return config;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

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
  // An empty or null remote text is the usual "not fetched", not a fault: no warning for it.
  if (auto record = Usable(remote_text, Quoted("my_mediation"), false)) {
    store.SetString(store_key, remote_text);
    return record;
  }
  if (store.HasKey(store_key))
    if (auto record = Usable(store.GetString(store_key, ""), Quoted(store_key), true)) return record;
  if (auto record = Usable(default_text, "built-in", true)) return record;
  Log::Warning("No usable mediation record: ads stay off");
  return nullptr;
}

}  // namespace tw
