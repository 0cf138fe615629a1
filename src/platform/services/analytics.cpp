#include "platform/services/analytics.hpp"

#include <mutex>

#include "platform/json/json_writer.hpp"

namespace tw {
namespace {

struct Installation {
  std::mutex mutex;
  std::shared_ptr<AnalyticsSink> sink;
};

Installation& Current() {
  static Installation installation;
  return installation;
}

}  // namespace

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
      writer.Double(std::get<double>(param.value));
    }
  }
  writer.EndObject();
  writer.EndObject();
  return writer.Text();
}

void Analytics::Install(std::shared_ptr<AnalyticsSink> sink) {
  Installation& installation = Current();
  std::unique_lock lock(installation.mutex);
  std::swap(installation.sink, sink);
  lock.unlock();
  // The old sink closes here, outside the lock, if nobody else still holds it.
}

std::shared_ptr<AnalyticsSink> Analytics::Installed() {
  Installation& installation = Current();
  std::lock_guard lock(installation.mutex);
  return installation.sink;
}

void Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParam> params) {
  // The caller keeps its own reference for the write, so a concurrent Install cannot free the sink under it.
  std::shared_ptr<AnalyticsSink> sink = Installed();
  if (sink) sink->Write(AnalyticsEvent{std::string(name), std::move(params)});
}

}  // namespace tw
