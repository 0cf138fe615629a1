#pragma once

#include <mutex>
#include <vector>

#include "platform/services/attribution.hpp"

namespace tw {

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
