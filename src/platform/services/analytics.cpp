/*
 * Writes an event as one JSON object with its parameters nested in their given order, and passes
 * events to the sink found in the service registry.
 */
#include "platform/services/analytics.hpp"

#include "platform/json/json_writer.hpp"

namespace tw {

std::string AnalyticsEventToJson(const AnalyticsEvent& event) {
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("event");
  writer.String(event.name);
  writer.Key("params");
  writer.BeginObject();
  for (const AnalyticsParam& param : event.params) {
    writer.Key(param.name);
    if (const auto* text = std::get_if<std::string>(&param.value)) {
      writer.String(*text);
    } else {
      // The variant holds just two types, so what is not text must be a number.
      writer.Double(std::get<double>(param.value));
    }
  }
  writer.EndObject();
  writer.EndObject();
  return writer.Text();
}

void LogAnalyticsEvent(const ServiceRegistry& services, std::string_view name, std::vector<AnalyticsParam> params) {
  if (auto sink = services.Get<AnalyticsSink>()) sink->Write(AnalyticsEvent{std::string(name), std::move(params)});
}

}  // namespace tw
