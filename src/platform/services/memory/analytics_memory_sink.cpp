#include "platform/services/memory/analytics_memory_sink.hpp"

namespace tw {

void MemoryAnalyticsSink::Write(const AnalyticsEvent& event) {
  std::lock_guard lock(mutex_);
  events_.push_back(event);
}

std::vector<AnalyticsEvent> MemoryAnalyticsSink::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<std::string> MemoryAnalyticsSink::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  for (const AnalyticsEvent& event : events_) names.push_back(event.name);
  return names;
}

void MemoryAnalyticsSink::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

}  // namespace tw
