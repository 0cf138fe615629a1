#include "platform/services/attribution.hpp"

#include "platform/json/json_writer.hpp"

namespace tw {
namespace {

std::mutex& InstallMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<AttributionSink>& Slot() {
  static std::shared_ptr<AttributionSink> sink;
  return sink;
}

}  // namespace

std::string AdRevenueReportToJson(const AdRevenueReport& report) {
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("source");
  writer.String(report.source);
  writer.Key("revenue");
  writer.Double(report.revenue);
  writer.Key("currency");
  writer.String(report.currency);
  writer.EndObject();
  return writer.Text();
}

void Attribution::Install(std::shared_ptr<AttributionSink> sink) {
  std::unique_lock lock(InstallMutex());
  std::swap(Slot(), sink);
  lock.unlock();
}

std::shared_ptr<AttributionSink> Attribution::Installed() {
  std::lock_guard lock(InstallMutex());
  return Slot();
}

void Attribution::ReportAdRevenue(const AdRevenueReport& report) {
  if (auto sink = Installed()) sink->Write(report);
}

JsonLinesAttributionSink::OpenResult JsonLinesAttributionSink::Open(const std::filesystem::path& directory) {
  auto opened = JsonLinesFile::Open(directory, kFileName, "attribution");
  if (!opened.file) return {nullptr, opened.error};
  return {std::shared_ptr<JsonLinesAttributionSink>(new JsonLinesAttributionSink(std::move(opened.file))), {}};
}

void JsonLinesAttributionSink::Write(const AdRevenueReport& report) { file_->Append(AdRevenueReportToJson(report)); }

void MemoryAttributionSink::Write(const AdRevenueReport& report) {
  std::lock_guard lock(mutex_);
  reports_.push_back(report);
}

std::vector<AdRevenueReport> MemoryAttributionSink::Reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

}  // namespace tw
