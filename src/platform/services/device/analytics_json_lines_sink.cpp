/*
 * Turns each event into JSON text and appends it to the line file, which the sink owns; a failed
 * open gives a null sink with its error.
 */
#include "platform/services/device/analytics_json_lines_sink.hpp"

namespace tw {

JsonLinesAnalyticsSink::OpenResult JsonLinesAnalyticsSink::Open(const std::filesystem::path& directory) {
  auto opened = JsonLinesFile::Open(directory, kFileName, "analytics");
  if (!opened.file) return {nullptr, opened.error};
  return {std::shared_ptr<JsonLinesAnalyticsSink>(new JsonLinesAnalyticsSink(std::move(opened.file))), {}};
}

void JsonLinesAnalyticsSink::Write(const AnalyticsEvent& event) { file_->Append(AnalyticsEventToJson(event)); }

}  // namespace tw
