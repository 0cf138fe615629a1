#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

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

  ~JsonLinesAnalyticsSink() override;
  JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
  JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

  void Write(const AnalyticsEvent& event) override;
  const std::filesystem::path& Path() const { return path_; }

 private:
  JsonLinesAnalyticsSink(std::filesystem::path path, std::FILE* file) : path_(std::move(path)), file_(file) {}

  std::filesystem::path path_;
  std::mutex mutex_;
  std::FILE* file_;
  bool write_failed_ = false;  // warned once; a full disk must not flood the log
};

}  // namespace tw
