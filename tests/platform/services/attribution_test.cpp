/*
 * Reports ad revenue through a service registry and checks the file the sink leaves behind: one
 * JSON object per line, in the order of the reports. A second test checks that a failed open
 * returns no sink but an error text.
 */
#include "platform/services/attribution.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/services/device/attribution_json_lines_sink.hpp"

namespace tw {
namespace {

TEST(Attribution, AppendsOneJsonLinePerReport) {
  const auto dir = std::filesystem::temp_directory_path() / ("tw_attribution_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    auto opened = JsonLinesAttributionSink::Open(dir);
    ASSERT_TRUE(opened.sink) << opened.error;
    ServiceRegistry services;
    services.Provide<AttributionSink>(opened.sink);
    // With the local handle gone, Provide(nullptr) can release the sink before the file is read.
    opened.sink.reset();
    ReportAdRevenue(services, {"applovin_max_sdk", 0.0125, "USD"});
    ReportAdRevenue(services, {"admob_sdk", 0.0073, "USD"});
    services.Provide<AttributionSink>(nullptr);
    // Without a sink the report is dropped quietly, which the missing third line proves.
    ReportAdRevenue(services, {"dropped", 1, "USD"});
  }
  std::ifstream file(dir / JsonLinesAttributionSink::kFileName);
  std::string first, second, third;
  std::getline(file, first);
  std::getline(file, second);
  EXPECT_EQ(first, R"({"source":"applovin_max_sdk","revenue":0.0125,"currency":"USD"})");
  EXPECT_EQ(second, R"({"source":"admob_sdk","revenue":0.0073,"currency":"USD"})");
  EXPECT_FALSE(std::getline(file, third));
  std::filesystem::remove_all(dir);
}

TEST(Attribution, UnwritableDirectoryIsAnErrorNamingTheFile) {
  // Directories cannot be created under /proc, so opening fails even for root.
  auto opened = JsonLinesAttributionSink::Open("/proc/no/such/dir");
  EXPECT_FALSE(opened.sink);
  EXPECT_NE(opened.error.find("attribution.jsonl"), std::string::npos);
}

}  // namespace
}  // namespace tw
