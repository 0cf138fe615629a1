#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/json/json_lines_file.hpp"
#include "platform/services/attribution.hpp"

namespace tw {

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

}  // namespace tw
