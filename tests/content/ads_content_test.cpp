#include "content/ads_content.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "ads/ads_control.hpp"
#include "ads/ads_manager.hpp"
#include "ads/init_remote_dralm_ads.hpp"
#include "ads/remote_config_controller.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/local_http_server.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/services/sim/sim_ad_network_a.hpp"
#include "platform/services/sim/sim_ad_network_b.hpp"

namespace tw::test {
namespace {

class AdsStartupTest : public WorldFixture {
 protected:
  AdsStartupTest() { Prefs::Install(nullptr); }
  ~AdsStartupTest() override {
    RemoteConfigService::Install(nullptr);
    SimAdNetworkA::Install(nullptr);
    SimAdNetworkB::Install(nullptr);
    Attribution::Install(nullptr);
  }

  InitRemoteDralmAds* Start(const content::AdsStartupOptions& options) {
    world.Scenes().Register(0, "0_Loading", [options](World& w) { content::PlaceAdsStartup(w, options); });
    world.Scenes().Register(1, "1_Hub World", [](World& w) { w.CreateNode("Hub"); });
    EXPECT_TRUE(world.LoadSceneNow(0));
    return world.FindComponent<InitRemoteDralmAds>();
  }
  void WaitDone(InitRemoteDralmAds* gate, double seconds) {
    const double start = world.GetTime().real_time;
    while (!gate->isLoadedDone && world.GetTime().real_time - start < seconds) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

TEST_F(AdsStartupTest, EmbeddedDefaultStartsTheAdsAndTheHubSurvivesTheLoad) {
  content::AdsStartupOptions options;
  options.ads = content::AdsStartupMode::ScriptedFill;
  options.wait_open_ads = false;
  InitRemoteDralmAds* gate = Start(options);
  ASSERT_NE(gate, nullptr);
  WaitDone(gate, 12);
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Init RemoteConfig"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch completed"), 1);
  ASSERT_NE(AdsControl::Instance(), nullptr);
  ASSERT_TRUE(AdsControl::Instance()->Record());
  EXPECT_EQ(AdsControl::Instance()->Record()->MaxSDKKey, "sim-network-a-key-3f9c1d");
  EXPECT_EQ(RemoteConfigController::Instance()->count_fish_to_new_scale, 5);
  AdsManager::Instance()->Init();
  EXPECT_TRUE(AdsManager::Instance()->StructAds().ConfigBanner.IsShow);

  world.LoadScene(1);
  Frames(2);
  EXPECT_NE(AdsControl::Instance(), nullptr);
  EXPECT_NE(RemoteConfigController::Instance(), nullptr);
  EXPECT_NE(AdsManager::Instance(), nullptr);
  EXPECT_EQ(world.FindComponent<InitRemoteDralmAds>(), nullptr);
  // Every strategy the remote record may pick is there, beside the hub.
  AdsControl* hub = AdsControl::Instance();
  EXPECT_TRUE(hub->admobVsMaxMediationManager);
  EXPECT_TRUE(hub->maxMediation);
  EXPECT_TRUE(hub->admobManualManager);
  EXPECT_TRUE(hub->admobAutoFloorManager);
  EXPECT_TRUE(hub->admobBanner);
  EXPECT_TRUE(hub->nativeAdmobManager);
  // The overlay and the placeholder ad must be there whenever a later scene asks for an ad.
  EXPECT_NE(world.FindByName("AdsBreakCanvas"), nullptr);
  EXPECT_NE(world.FindByName("SimAdScreenCanvas"), nullptr);
}

TEST_F(AdsStartupTest, RemoteConfigFromAFileAndAnAttributionFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("tw_ads_startup_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "remote.json") << R"({"banner_type":"1","my_mediation":{"TypeMediation":2,"IdFA":"file"}})";
  content::AdsStartupOptions options;
  options.remote_config = (dir / "remote.json").string();
  options.ads = content::AdsStartupMode::NoFill;
  options.data_dir = dir;
  InitRemoteDralmAds* gate = Start(options);
  WaitDone(gate, 12);
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch completed"), 1);
  EXPECT_EQ(RemoteConfigController::Instance()->banner_type, 1);
  EXPECT_EQ(AdsControl::Instance()->Record()->IdFA, "file");
  EXPECT_EQ(Prefs::GetString(AdsControl::kNameDefaultData), R"({"TypeMediation":2,"IdFA":"file"})");
  Attribution::ReportAdRevenue({"admob_sdk", 0.001, "USD"});
  EXPECT_TRUE(std::filesystem::exists(dir / "attribution.jsonl"));
  Attribution::Install(nullptr);
  std::filesystem::remove_all(dir);
}

TEST_F(AdsStartupTest, RemoteConfigFromALocalUrl) {
  LocalHttpServer server(R"({"value_impress_ads":"4","my_mediation":{"TypeMediation":1,"IdRW":"url"}})", false);
  content::AdsStartupOptions options;
  options.remote_config = server.Url();
  options.ads = content::AdsStartupMode::ScriptedFill;
  InitRemoteDralmAds* gate = Start(options);
  WaitDone(gate, 16);
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch completed"), 1);
  EXPECT_EQ(RemoteConfigController::Instance()->value_impress_ads, 4);
  EXPECT_EQ(AdsControl::Instance()->Record()->IdRW, "url");
}

TEST_F(AdsStartupTest, UnreachableUrlFallsBackToTheBuiltInRecord) {
  content::AdsStartupOptions options;
  options.remote_config = "http://127.0.0.1:1/remote.json";
  options.ads = content::AdsStartupMode::NoFill;
  InitRemoteDralmAds* gate = Start(options);
  WaitDone(gate, 16);
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch failed"), 1);
  ASSERT_TRUE(AdsControl::Instance()->Record());
  EXPECT_EQ(AdsControl::Instance()->Record()->IdFA, "sim-a-inter");
}

}  // namespace
}  // namespace tw::test
