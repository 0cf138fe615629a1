#include "platform/services/attribution.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.hpp"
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
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path path = directory / kFileName;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return {nullptr, "cannot open " + path.string() + ": " + std::strerror(errno)};
  return {std::shared_ptr<JsonLinesAttributionSink>(new JsonLinesAttributionSink(path, file)), {}};
}

JsonLinesAttributionSink::~JsonLinesAttributionSink() { std::fclose(file_); }

void JsonLinesAttributionSink::Write(const AdRevenueReport& report) {
  const std::string line = AdRevenueReportToJson(report) + "\n";
  std::lock_guard lock(mutex_);
  const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
  if (!written && !write_failed_) Log::Warning("attribution: cannot write " + path_.string());
  write_failed_ = !written;
}

void MemoryAttributionSink::Write(const AdRevenueReport& report) {
  std::lock_guard lock(mutex_);
  reports_.push_back(report);
}

std::vector<AdRevenueReport> MemoryAttributionSink::Reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

}  // namespace tw
