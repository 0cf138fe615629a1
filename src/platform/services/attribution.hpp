#pragma once

#include <string>

#include "platform/core/service_registry.hpp"

namespace tw {

/// One ad-revenue report: who served the impression, what it earned, in which currency.
struct AdRevenueReport {
  std::string source;
  double revenue = 0;
  std::string currency;

  bool operator==(const AdRevenueReport&) const = default;
};

/// Where reports go. Sinks must not throw.
class AttributionSink {
 public:
  virtual ~AttributionSink() = default;
  virtual void Write(const AdRevenueReport& report) = 0;
};

/// {"source":"applovin_max_sdk","revenue":0.0125,"currency":"USD"}
std::string AdRevenueReportToJson(const AdRevenueReport& report);

/// Reports to the world's AttributionSink; a world without one drops the report, as a device without the service.
void ReportAdRevenue(const ServiceRegistry& services, const AdRevenueReport& report);

}  // namespace tw
