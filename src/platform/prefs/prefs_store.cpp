/*
 * Turns a concrete store's Load into typed reads: a getter gives its default when the key is
 * absent or holds another kind, while ReadString goes through Lookup to keep those cases apart.
 */
#include "platform/prefs/prefs_store.hpp"

namespace tw {

int PrefsStore::GetInt(std::string_view key, int default_value) {
  const std::optional<PrefValue> value = Load(key);
  const int* stored = value ? std::get_if<int>(&*value) : nullptr;
  return stored ? *stored : default_value;
}

float PrefsStore::GetFloat(std::string_view key, float default_value) {
  const std::optional<PrefValue> value = Load(key);
  const float* stored = value ? std::get_if<float>(&*value) : nullptr;
  return stored ? *stored : default_value;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view default_value) {
  std::optional<PrefValue> value = Load(key);
  std::string* stored = value ? std::get_if<std::string>(&*value) : nullptr;
  return stored ? std::move(*stored) : std::string(default_value);
}

PrefStringRead PrefsStore::ReadString(std::string_view key) {
  PrefRead read = Lookup(key);
  if (read.status != PrefReadStatus::Found) return {read.status, {}};
  std::string* stored = read.value ? std::get_if<std::string>(&*read.value) : nullptr;
  // A stored int 7 ends here: found, but no string. Reporting it as Absent would let BackupKey
  // take the key as free.
  if (!stored) return {PrefReadStatus::Unreadable, {}};
  return {PrefReadStatus::Found, std::move(*stored)};
}

// A store whose Load calls Lookup must override this, or the two would call each other without
// end.
PrefRead PrefsStore::Lookup(std::string_view key) {
  std::optional<PrefValue> value = Load(key);
  return {value ? PrefReadStatus::Found : PrefReadStatus::Absent, std::move(value)};
}

}  // namespace tw
