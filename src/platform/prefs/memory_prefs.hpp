#pragma once

#include <map>
#include <mutex>

#include "platform/prefs/prefs_store.hpp"

namespace tw {

/// A store that lives only as long as the process: the default before a real store is installed, and the
/// store of tests.
class MemoryPrefs : public PrefsStore {
 public:
  bool DeleteKey(std::string_view key) override;

 protected:
  std::optional<PrefValue> Load(std::string_view key) override;
  bool Store(std::string_view key, const PrefValue& value) override;

 private:
  std::mutex mutex_;
  std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace tw
