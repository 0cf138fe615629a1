#include "state/stored_record.hpp"

#include "platform/core/log.hpp"

namespace tw {

StoredRecordState ReadStoredRecord(PrefsStore& store, std::string_view key,
                                   const std::function<JsonResult(std::string_view)>& read) {
  const std::string text = store.GetString(key, "");
  if (text.empty()) return StoredRecordState::Absent;
  const JsonResult result = read(text);
  if (result.Ok()) return StoredRecordState::Read;
  if (result.IsNone()) return StoredRecordState::Absent;
  const std::string backup = std::string(key) + "_corrupt";
  store.SetString(backup, text);
  Log::Error("Stored " + std::string(key) + " unreadable; kept under " + backup);
  Log::Warning(std::string(key) + ": " + result.error);
  return StoredRecordState::Unreadable;
}

}  // namespace tw
