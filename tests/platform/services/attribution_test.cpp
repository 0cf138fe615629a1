#include "platform/services/attribution.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace tw {
namespace {

TEST(Attribution, AppendsOneJsonLinePerReport) {
  const auto dir = std::filesystem::temp_directory_path() / ("tw_attribution_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    auto opened = JsonLinesAttributionSink::Open(dir);
    ASSERT_TRUE(opened.sink) << opened.error;
    Attribution::Install(opened.sink);
    Attribution::ReportAdRevenue({"applovin_max_sdk", 0.0125, "USD"});
    Attribution::ReportAdRevenue({"admob_sdk", 0.0073, "USD"});
    Attribution::Install(nullptr);
    Attribution::ReportAdRevenue({"dropped", 1, "USD"});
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
  auto opened = JsonLinesAttributionSink::Open("/proc/no/such/dir");
  EXPECT_FALSE(opened.sink);
  EXPECT_NE(opened.error.find("attribution.jsonl"), std::string::npos);
}

}  // namespace
}  // namespace tw
