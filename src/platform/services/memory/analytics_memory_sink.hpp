#pragma once

#include <string>
#include <vector>

#include "platform/services/analytics.hpp"
#include "platform/services/memory/memory_records.hpp"

namespace tw {

/// Keeps every event in memory, for tests to read.
class MemoryAnalyticsSink : public AnalyticsSink {
 public:
  void Write(const AnalyticsEvent& event) override { events_.Add(event); }

  std::vector<AnalyticsEvent> Events() const { return events_.All(); }
  /// The names of the events in the order they came.
  std::vector<std::string> Names() const;
  void Clear() { events_.Clear(); }

 private:
  MemoryRecords<AnalyticsEvent> events_;
};

}  // namespace tw
