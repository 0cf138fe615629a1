/*
 * Reads a JSON object into a flat table of texts and picks the source such a document is loaded
 * from.
 */
#include "platform/services/remote_document.hpp"

#include "platform/core/file_text.hpp"
#include "platform/json/json_read.hpp"
#include "platform/services/remote_http_source.hpp"

namespace tw {

RemoteDocument ParseRemoteDocument(std::string_view text, std::string_view source) {
  RemoteDocument document;
  Json json;
  JsonResult parsed = ParseJsonText(text, json);
  if (parsed.IsNone()) {
    document.error = std::string(source) + ": the document is empty";
    return document;
  }
  if (parsed.Failed()) {
    document.error = std::string(source) + ": " + parsed.error;
    return document;
  }
  if (!json.is_object()) {
    document.error = std::string(source) + ": expected a JSON object of remote keys";
    return document;
  }
  try {
    for (auto it = json.begin(); it != json.end(); ++it) {
      // A null value is an absent key, as in every record we read: the game keeps its own value.
      if (it.value().is_null()) continue;
      // Strings lose their quotes and other values keep their JSON text: "hi" gives hi, 5 gives 5
      // and {"a":1} gives {"a":1}.
      document.values[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    }
  } catch (const std::exception& e) {
    // Entries stored before the exception are dropped, so a failed document never carries part of
    // its values.
    document.values.clear();
    document.error = std::string(source) + ": " + e.what();
    return document;
  }
  document.ok = true;
  return document;
}

// The read is synchronous, so `done` runs before Load returns.
void FileRemoteSource::Load(std::function<void(RemoteDocumentText)> done) {
  FileText file = ReadFileText(path_, kMaxJsonBytes);
  done({file.ok, std::move(file.text), std::move(file.error)});
}

std::shared_ptr<RemoteDocumentSource> MakeRemoteSource(const std::string& file_or_url) {
  // The prefixes are matched case-sensitively at the very start, and any other text is taken as a
  // file path.
  if (file_or_url.starts_with("http://") || file_or_url.starts_with("https://"))
    return std::make_shared<HttpRemoteSource>(file_or_url);
  return std::make_shared<FileRemoteSource>(file_or_url);
}

}  // namespace tw
