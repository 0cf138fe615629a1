/*
 * Appends ad revenue reports under a mutex and returns a copy, so callers read without the lock.
 */
#include "platform/services/memory/attribution_memory_sink.hpp"

namespace tw {

void MemoryAttributionSink::Write(const AdRevenueReport& report) {
  std::lock_guard lock(mutex_);
  reports_.push_back(report);
}

std::vector<AdRevenueReport> MemoryAttributionSink::Reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

}  // namespace tw
