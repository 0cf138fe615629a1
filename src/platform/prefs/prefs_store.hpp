#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tw {

/// One stored preference: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;

/// What a read of one key found.
enum class PrefReadStatus {
  Found,
  Absent,
  /// Something is stored under the key but it could not be read: the storage failed, the stored row is damaged,
  /// or the value is of another kind than the one asked for. The stored value must not be written over as if
  /// the key were empty.
  Unreadable,
};

/// A read that tells an absent key from one that could not be read.
struct PrefRead {
  PrefReadStatus status = PrefReadStatus::Absent;
  std::optional<PrefValue> value;
};

/// The string side of a PrefRead; `value` is empty unless the status is Found.
struct PrefStringRead {
  PrefReadStatus status = PrefReadStatus::Absent;
  std::string value;
};

/// A key/value store for settings and saved progress. Every key holds one value of one kind; setting a key to a
/// value of another kind replaces it. Reading a key with the getter of another kind gives the default, as if the
/// key were absent: an int is never read as a float or a string. A set is durable before it returns in stores
/// that persist. Implementations are thread-safe.
///
/// Writes that belong together (one game operation that changes several keys) are grouped by a PrefsTransaction:
/// they land together or not at all.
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

  /// A string read that says why nothing came back.
  PrefStringRead ReadString(std::string_view key);

  /// Whether the key holds a value of any kind.
  bool HasKey(std::string_view key) { return Load(key).has_value(); }
  /// Removes the key of whatever kind; removing an absent key succeeds.
  virtual bool DeleteKey(std::string_view key) = 0;

 protected:
  friend class PrefsTransaction;

  virtual std::optional<PrefValue> Load(std::string_view key) = 0;
  virtual bool Store(std::string_view key, const PrefValue& value) = 0;
  /// Load, with the reason when nothing comes back. The default suits stores that cannot fail to read.
  virtual PrefRead Lookup(std::string_view key);

  /// The bounds of a transaction, called by PrefsTransaction and nested by it: only the outermost pair opens and
  /// closes one. Between them the calling thread has the store to itself. `keep` false discards every write since
  /// the outermost begin.
  virtual void BeginWrites() = 0;
  virtual void EndWrites(bool keep) = 0;
};

}  // namespace tw
