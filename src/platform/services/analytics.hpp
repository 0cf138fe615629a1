#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/service_registry.hpp"

namespace tw {

/// The value of an analytics parameter: a text, or a number (ad revenue).
using AnalyticsValue = std::variant<std::string, double>;

/// One named parameter of an event.
struct AnalyticsParam {
  AnalyticsParam(std::string param_name, std::string text) : name(std::move(param_name)), value(std::move(text)) {}
  AnalyticsParam(std::string param_name, const char* text) : name(std::move(param_name)), value(std::string(text)) {}
  AnalyticsParam(std::string param_name, double number) : name(std::move(param_name)), value(number) {}

  std::string name;
  AnalyticsValue value;

  bool operator==(const AnalyticsParam&) const = default;
};

/// One analytics event: a name and its parameters, in the order they were given.
struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParam> params;

  bool operator==(const AnalyticsEvent&) const = default;
};

/// Where events go. Sinks must not throw: the game never checks what became of an event.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Write(const AnalyticsEvent& event) = 0;
};

/// The compact JSON line of an event: {"event":"Upgrade_11","params":{"Bag":"1"}}; numbers as JSON numbers.
std::string AnalyticsEventToJson(const AnalyticsEvent& event);

/// Logs an event to the world's AnalyticsSink (the JSON-lines file of the data directory in the game, a memory
/// sink in tests). A world without one drops the event, as a device without the service would.
void LogAnalyticsEvent(const ServiceRegistry& services, std::string_view name, std::vector<AnalyticsParam> params = {});

}  // namespace tw
