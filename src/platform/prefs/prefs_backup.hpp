#pragma once

#include <string>
#include <string_view>

#include "platform/prefs/prefs_store.hpp"

namespace tw {

/// Where unreadable text of `key` is kept: "<key>_corrupt" for the first, then "<key>_corrupt_2", "_3", … so an
/// earlier backup is never written over. A backup that already holds `text` is its place again. Empty when no
/// place can be found.
std::string BackupKey(PrefsStore& store, std::string_view key, std::string_view text);

/// Where a backup of unreadable text went: `key` is empty when no place was found, and `kept` is false when the
/// text is not held there (no place, or the write failed).
struct PrefsBackup {
  std::string key;
  bool kept = false;
};

/// Keeps `text`, found unreadable under `key`, under its backup key (see BackupKey) before the caller starts the
/// record fresh, so the player's old text survives whatever is written under `key` next.
PrefsBackup KeepBackup(PrefsStore& store, std::string_view key, std::string_view text);

}  // namespace tw
