#pragma once

#include <vector>

#include "platform/services/attribution.hpp"
#include "platform/services/memory/memory_records.hpp"

namespace tw {

/// Keeps every report in memory, for tests.
class MemoryAttributionSink : public AttributionSink {
 public:
  void Write(const AdRevenueReport& report) override { reports_.Add(report); }
  std::vector<AdRevenueReport> Reports() const { return reports_.All(); }

 private:
  MemoryRecords<AdRevenueReport> reports_;
};

}  // namespace tw
