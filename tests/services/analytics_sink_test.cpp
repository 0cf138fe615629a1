/*
 * Tests the path of an analytics event from the log call, through the sink registered in the
 * services, to a line of JSON on disk. The text form is checked alone first, then delivery with a
 * memory sink, and finally the file sink across two openings and a failed one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/services/analytics.hpp"
#include "platform/services/device/analytics_json_lines_sink.hpp"
#include "platform/services/memory/analytics_memory_sink.hpp"
#include "state/state_fixture.hpp"

namespace tw {
namespace {

TEST(AnalyticsEventJson, OrderedCompactLineWithTextsAndNumbers) {
  const AnalyticsEvent event{"ad_impression", {{"ad_platform", "AppLovin"}, {"value", 0.0012}, {"currency", "USD"}}};
  EXPECT_EQ(AnalyticsEventToJson(event),
            R"({"event":"ad_impression","params":{"ad_platform":"AppLovin","value":0.0012,"currency":"USD"}})");
  EXPECT_EQ(AnalyticsEventToJson({"Button_11", {}}), R"({"event":"Button_11","params":{}})");
  // The expected text is a raw string, so its backslashes are literal: quotes inside a value must
  // come out escaped.
  EXPECT_EQ(AnalyticsEventToJson({"Collection_11", {{"fish_type", "Sea \"Bream\""}}}),
            R"({"event":"Collection_11","params":{"fish_type":"Sea \"Bream\""}})");
}

TEST(Analytics, GoesToTheProvidedSinkAndIsDroppedWithoutOne) {
  auto sink = std::make_shared<MemoryAnalyticsSink>();
  ServiceRegistry services;
  LogAnalyticsEvent(services, "Dropped_11");
  services.Provide<AnalyticsSink>(sink);
  LogAnalyticsEvent(services, "Fishing_11", {{"fish", "1"}});
  // Providing null takes the sink away again. Events logged without one are lost, not queued, as
  // the first dropped event does not turn up once a sink is provided.
  services.Provide<AnalyticsSink>(nullptr);
  LogAnalyticsEvent(services, "Dropped_11");
  EXPECT_EQ(sink->Events(), (std::vector<AnalyticsEvent>{{"Fishing_11", {{"fish", "1"}}}}));
  sink->Clear();
  EXPECT_TRUE(sink->Events().empty());
}

TEST(JsonLinesAnalyticsSink, AppendsOneLinePerEventAcrossRuns) {
  test::ScratchDir dir;
  // The test never creates this folder, so opening the sink has to.
  const std::filesystem::path folder = dir.Path() / "data";
  for (int run = 1; run <= 2; ++run) {
    auto opened = JsonLinesAnalyticsSink::Open(folder);
    ASSERT_TRUE(opened.sink) << opened.error;
    ServiceRegistry services;
    services.Provide<AnalyticsSink>(opened.sink);
    // Leaves the registry holding the sink, so it goes away with the registry at the end of each
    // pass. The second pass then opens an existing file and must append to it, not truncate it.
    opened.sink.reset();
    LogAnalyticsEvent(services, "Fishing_11", {{"fish", std::to_string(run)}});
  }
  std::ifstream in(folder / "analytics.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "{\"event\":\"Fishing_11\",\"params\":{\"fish\":\"1\"}}\n"
            "{\"event\":\"Fishing_11\",\"params\":{\"fish\":\"2\"}}\n");
}

TEST(JsonLinesAnalyticsSink, UnopenableFileIsAnErrorNamingIt) {
  test::ScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "analytics.jsonl");  // a folder where the file should be
  auto opened = JsonLinesAnalyticsSink::Open(dir.Path());
  EXPECT_FALSE(opened.sink);
  EXPECT_NE(opened.error.find((dir.Path() / "analytics.jsonl").string()), std::string::npos) << opened.error;
}

}  // namespace
}  // namespace tw
