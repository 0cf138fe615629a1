#include "platform/prefs/prefs_backup.hpp"

namespace tw {

std::string BackupKey(PrefsStore& store, std::string_view key, std::string_view text) {
  // Far more than a player's store ever holds; past it the store itself is failing, and nothing is written.
  constexpr int kMostBackups = 1000;
  const std::string first = std::string(key) + "_corrupt";
  for (int number = 1; number <= kMostBackups; ++number) {
    std::string candidate = number == 1 ? first : first + "_" + std::to_string(number);
    const PrefStringRead held = store.ReadString(candidate);
    if (held.status == PrefReadStatus::Absent || (held.status == PrefReadStatus::Found && held.value == text))
      return candidate;
  }
  return {};
}

PrefsBackup KeepBackup(PrefsStore& store, std::string_view key, std::string_view text) {
  PrefsBackup backup{BackupKey(store, key, text)};
  backup.kept = !backup.key.empty() && (store.GetString(backup.key, "") == text || store.SetString(backup.key, text));
  return backup;
}

}  // namespace tw
