#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/json/json_lines_file.hpp"
#include "platform/services/analytics.hpp"

namespace tw {

/// Appends each event as one compact JSON line (AnalyticsEventToJson) to "analytics.jsonl" in the data directory.
/// Every line is flushed as it is written, so a killed run keeps every event it logged.
class JsonLinesAnalyticsSink : public AnalyticsSink {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  /// Either a sink, or an error that names the file and says why it could not be opened.
  struct OpenResult {
    std::shared_ptr<JsonLinesAnalyticsSink> sink;
    std::string error;
  };

  /// Opens the file in `directory` (created when missing) for appending. Never throws.
  static OpenResult Open(const std::filesystem::path& directory);

  void Write(const AnalyticsEvent& event) override;
  const std::filesystem::path& Path() const { return file_->Path(); }

 private:
  explicit JsonLinesAnalyticsSink(std::unique_ptr<JsonLinesFile> file) : file_(std::move(file)) {}

  std::unique_ptr<JsonLinesFile> file_;
};

}  // namespace tw
