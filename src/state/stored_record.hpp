#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service_registry.hpp"
#include "platform/json/json_read.hpp"
#include "platform/prefs/prefs_transaction.hpp"

namespace tw {

/// What was found under a stored record's key.
enum class StoredRecordState {
  /// Nothing usable to read: no text, an empty one, or JSON null. The caller starts a fresh record.
  Absent,
  /// The record was read.
  Read,
  /// The text could not be read. It was kept under a backup key (see KeepBackup in platform/prefs) and an error was
  /// logged, so the player's old progress survives the fresh record that the caller now writes over it.
  Unreadable,
  /// The store could not read the key, or could not keep a backup of unreadable text. What is stored stays as it
  /// is: the caller goes on with a fresh record in memory and must not write it under the key during this run.
  Unavailable,
};

/// Reads the text stored under `key` in the world's store with `read`, which parses it into the caller's record.
StoredRecordState ReadStoredRecord(ServiceRegistry& services, std::string_view key,
                                   const std::function<JsonResult(std::string_view)>& read);

/// Writes a record's text under its key; false when the store could not write (it has logged why).
bool WriteStoredRecord(ServiceRegistry& services, std::string_view key, std::string_view text);

/// Groups the store writes of one game operation that changes more than one record or key, so they land
/// together: hold the result for the operation.
PrefsTransaction GroupStoreWrites(ServiceRegistry& services);

/// The keys a record type writes, in order, read back from the text of a new record so the record's one JSON
/// description serves.
std::vector<std::string> RecordKeys(std::string_view new_record_text);

}  // namespace tw
