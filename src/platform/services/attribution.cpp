/*
 * Builds the JSON text of an ad-revenue report, its keys in a fixed order, and passes reports to
 * the sink found in the registry at the time of each call.
 */
#include "platform/services/attribution.hpp"

#include "platform/json/json_writer.hpp"

namespace tw {

std::string AdRevenueReportToJson(const AdRevenueReport& report) {
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("source");
  writer.String(report.source);
  writer.Key("revenue");
  writer.Double(report.revenue);
  writer.Key("currency");
  writer.String(report.currency);
  writer.EndObject();
  return writer.Text();
}

void ReportAdRevenue(const ServiceRegistry& services, const AdRevenueReport& report) {
  if (auto sink = services.Get<AttributionSink>()) sink->Write(report);
}

}  // namespace tw
