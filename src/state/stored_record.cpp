/*
 * Loads a saved record's text through a parser supplied by the caller and sorts the outcome into
 * states that tell the caller whether it may write under the key afterwards. Text that fails to
 * parse goes to a backup key first, and only a kept backup leads to Unreadable, the failure that
 * permits overwriting. The remaining functions are thin helpers over the same store and the JSON
 * reader.
 */
#include "state/stored_record.hpp"

#include "platform/core/log.hpp"
#include "platform/prefs/prefs_backup.hpp"
#include "platform/prefs/prefs_of.hpp"

namespace tw {

StoredRecordState ReadStoredRecord(ServiceRegistry& services, std::string_view key,
                                   const std::function<JsonResult(std::string_view)>& read) {
  PrefsStore& store = PrefsOf(services);
  const PrefStringRead stored = store.ReadString(key);
  if (stored.status == PrefReadStatus::Unreadable) {
    Log::Error("Stored " + std::string(key) +
               " could not be read from the preferences store; it is kept as it "
               "is and this run does not save it");
    return StoredRecordState::Unavailable;
  }
  const std::string& text = stored.value;
  if (text.empty()) return StoredRecordState::Absent;
  const JsonResult result = read(text);
  if (result.Ok()) return StoredRecordState::Read;
  // JSON null counts as having no record, so it is neither backed up nor logged.
  if (result.IsNone()) return StoredRecordState::Absent;

  // The backup has to be settled before returning, because the caller overwrites the key once it
  // sees Unreadable.
  const PrefsBackup backup = KeepBackup(store, key, text);
  if (!backup.kept) {
    Log::Error("Stored " + std::string(key) + " unreadable and could not be kept under " + backup.key +
               "; it is left as it is and this run does not save it");
    return StoredRecordState::Unavailable;
  }
  Log::Error("Stored " + std::string(key) + " unreadable; kept under " + backup.key);
  Log::Warning(std::string(key) + ": " + result.error);
  return StoredRecordState::Unreadable;
}

bool WriteStoredRecord(ServiceRegistry& services, std::string_view key, std::string_view text) {
  return PrefsOf(services).SetString(key, text);
}

PrefsTransaction GroupStoreWrites(ServiceRegistry& services) { return PrefsTransactionOf(services); }

std::vector<std::string> RecordKeys(std::string_view new_record_text) {
  std::vector<std::string> keys;
  Json document;
  // Text that does not parse, or is not an object, gives an empty list.
  if (!ParseJsonText(new_record_text, document).Ok() || !document.is_object()) return keys;
  for (const auto& [name, value] : document.items()) keys.push_back(name);
  return keys;
}

}  // namespace tw
