#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/services/analytics.hpp"

namespace tw {

/// Keeps every event in memory, for tests to read.
class MemoryAnalyticsSink : public AnalyticsSink {
 public:
  void Write(const AnalyticsEvent& event) override;

  std::vector<AnalyticsEvent> Events() const;
  /// The names of the events in the order they came.
  std::vector<std::string> Names() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace tw
