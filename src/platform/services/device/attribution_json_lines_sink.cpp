/*
 * Turns each revenue report into JSON text and appends it to the line file, which the sink owns; a
 * failed open gives a null sink with its error.
 */
#include "platform/services/device/attribution_json_lines_sink.hpp"

namespace tw {

JsonLinesAttributionSink::OpenResult JsonLinesAttributionSink::Open(const std::filesystem::path& directory) {
  auto opened = JsonLinesFile::Open(directory, kFileName, "attribution");
  if (!opened.file) return {nullptr, opened.error};
  return {std::shared_ptr<JsonLinesAttributionSink>(new JsonLinesAttributionSink(std::move(opened.file))), {}};
}

void JsonLinesAttributionSink::Write(const AdRevenueReport& report) { file_->Append(AdRevenueReportToJson(report)); }

}  // namespace tw
