#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tw {

/// One stored preference: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;

/// A key/value store for settings and saved progress. Every key holds one value of one kind; setting a key to a
/// value of another kind replaces it. Reading a key with the getter of another kind gives the default, as if the
/// key were absent: an int is never read as a float or a string. A set is durable before it returns in stores
/// that persist. Implementations are thread-safe.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  int GetInt(std::string_view key, int default_value);
  float GetFloat(std::string_view key, float default_value);
  std::string GetString(std::string_view key, std::string_view default_value);

  /// Each returns false when the store could not write; the store has logged why.
  bool SetInt(std::string_view key, int value) { return Store(key, PrefValue(value)); }
  bool SetFloat(std::string_view key, float value) { return Store(key, PrefValue(value)); }
  bool SetString(std::string_view key, std::string_view value) { return Store(key, PrefValue(std::string(value))); }

  /// Whether the key holds a value of any kind.
  bool HasKey(std::string_view key) { return Load(key).has_value(); }
  /// Removes the key of whatever kind; removing an absent key succeeds.
  virtual bool DeleteKey(std::string_view key) = 0;

 protected:
  virtual std::optional<PrefValue> Load(std::string_view key) = 0;
  virtual bool Store(std::string_view key, const PrefValue& value) = 0;
};

}  // namespace tw
