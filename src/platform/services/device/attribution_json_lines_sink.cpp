#include "platform/services/device/attribution_json_lines_sink.hpp"

#include "platform/core/log.hpp"

namespace tw {

JsonLinesAttributionSink::OpenResult JsonLinesAttributionSink::Open(const std::filesystem::path& directory) {
  auto opened = JsonLinesFile::Open(directory, kFileName);
  if (!opened.file) return {nullptr, opened.error};
  return {std::shared_ptr<JsonLinesAttributionSink>(new JsonLinesAttributionSink(std::move(opened.file))), {}};
}

void JsonLinesAttributionSink::Write(const AdRevenueReport& report) {
  if (!file_->Append(AdRevenueReportToJson(report)))
    Log::Warning("attribution: cannot write " + file_->Path().string());
}

}  // namespace tw
