#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/json/json_read.hpp"
#include "platform/prefs/prefs_store.hpp"

namespace tw {

/// What was found under a stored record's key.
enum class StoredRecordState {
  /// Nothing usable to read: no text, an empty one, or JSON null. The caller starts a fresh record.
  Absent,
  /// The record was read.
  Read,
  /// The text could not be read. It was copied to "<key>_corrupt" and an error was logged, so the player's old
  /// progress survives the fresh record that the caller now writes over it.
  Unreadable,
};

/// Reads the text stored under `key` in `store` with `read`, which parses it into the caller's record.
StoredRecordState ReadStoredRecord(PrefsStore& store, std::string_view key,
                                   const std::function<JsonResult(std::string_view)>& read);

}  // namespace tw
