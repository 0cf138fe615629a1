#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/file_text.hpp"
#include "platform/json/json_record.hpp"

namespace tw {

/// Reads the text of an authored data file (assets/data, assets/config) into `record` with the record rules.
/// Returns the error, empty on success, always naming `source` first: "<source>: <key path>: <what>" for a value of
/// the wrong type, "<source>: malformed JSON: <where and why>", "<source>: empty document" for empty or null text.
template <JsonRecordType T>
std::string ReadJsonData(std::string_view text, std::string_view source, T& record) {
  const JsonResult result = FromJson(text, record);
  if (result.Ok()) return {};
  return std::string(source) + ": " + (result.IsNone() ? std::string("empty document") : result.error);
}

/// ReadJsonData of a whole file; a file that cannot be read or is larger than any JSON text may be is
/// "<path>: cannot be read: <reason>" or "<path>: larger than <n> bytes".
template <JsonRecordType T>
std::string ReadJsonDataFile(const std::filesystem::path& path, T& record) {
  const FileText file = ReadFileText(path, kMaxJsonBytes);
  if (!file.ok) return file.error;
  return ReadJsonData(file.text, path.string(), record);
}

}  // namespace tw
