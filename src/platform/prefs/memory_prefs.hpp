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
  void BeginWrites() override;
  void EndWrites(bool keep) override;

 private:
  using Values = std::map<std::string, PrefValue, std::less<>>;

  // Recursive: a transaction holds it from its begin to its end, across the calls made inside it.
  std::recursive_mutex mutex_;
  Values values_;
  int transaction_depth_ = 0;
  Values before_transaction_;
};

}  // namespace tw
