/*
 * Names() walks the copy that All() returns, so the lock is not held meanwhile.
 */
#include "platform/services/memory/analytics_memory_sink.hpp"

namespace tw {

std::vector<std::string> MemoryAnalyticsSink::Names() const {
  std::vector<std::string> names;
  for (const AnalyticsEvent& event : events_.All()) names.push_back(event.name);
  return names;
}

}  // namespace tw
