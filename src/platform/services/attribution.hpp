#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/json/json_lines_file.hpp"

namespace tw {

/// One ad-revenue report: who served the impression, what it earned, in which currency.
struct AdRevenueReport {
  std::string source;
  double revenue = 0;
  std::string currency;

  bool operator==(const AdRevenueReport&) const = default;
};

/// Where reports go. Sinks must not throw.
class AttributionSink {
 public:
  virtual ~AttributionSink() = default;
  virtual void Write(const AdRevenueReport& report) = 0;
};

/// {"source":"applovin_max_sdk","revenue":0.0125,"currency":"USD"}
std::string AdRevenueReportToJson(const AdRevenueReport& report);

/// The attribution service of the process. Until a sink is installed reports are dropped, as on a device
/// without the service.
class Attribution {
 public:
  static void Install(std::shared_ptr<AttributionSink> sink);
  static std::shared_ptr<AttributionSink> Installed();
  static void ReportAdRevenue(const AdRevenueReport& report);
};

/// Appends each report as one JSON line to "attribution.jsonl" in the data directory, flushed line by line so a
/// killed run keeps every report it made.
class JsonLinesAttributionSink : public AttributionSink {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";

  struct OpenResult {
    std::shared_ptr<JsonLinesAttributionSink> sink;
    std::string error;  // names the file
  };
  static OpenResult Open(const std::filesystem::path& directory);

  void Write(const AdRevenueReport& report) override;

 private:
  explicit JsonLinesAttributionSink(std::unique_ptr<JsonLinesFile> file) : file_(std::move(file)) {}

  std::unique_ptr<JsonLinesFile> file_;
};

/// Keeps every report in memory, for tests.
class MemoryAttributionSink : public AttributionSink {
 public:
  void Write(const AdRevenueReport& report) override;
  std::vector<AdRevenueReport> Reports() const;

 private:
  mutable std::mutex mutex_;
  std::vector<AdRevenueReport> reports_;
};

}  // namespace tw
