#include "platform/services/device/analytics_json_lines_sink.hpp"

#include "platform/core/log.hpp"

namespace tw {

JsonLinesAnalyticsSink::OpenResult JsonLinesAnalyticsSink::Open(const std::filesystem::path& directory) {
  auto opened = JsonLinesFile::Open(directory, kFileName);
  if (!opened.file) return {nullptr, opened.error};
  return {std::shared_ptr<JsonLinesAnalyticsSink>(new JsonLinesAnalyticsSink(std::move(opened.file))), {}};
}

void JsonLinesAnalyticsSink::Write(const AnalyticsEvent& event) {
  if (!file_->Append(AnalyticsEventToJson(event)))
    Log::Warning("analytics: cannot write " + Path().string() + "; events are lost until it can");
}

}  // namespace tw
