/*
 * Runs the ads startup of the loading scene in a test world and checks the state it leaves for the
 * rest of the game. The remote configuration comes in turn from the default document, a file, a
 * local HTTP server and an address that can't be reached. Each test calls Start to provide the
 * services and load the scene, then WaitDone to step frames until the startup reports that it is
 * done. Only then are the singletons read, since they carry the outcome.
 */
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
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/device/attribution_json_lines_sink.hpp"
#include "platform/services/local_http_server.hpp"

namespace tw::test {
namespace {

// Start returns a pointer to a component owned by the loaded scene, so it may be used only until
// another scene replaces that one.
class AdsStartupTest : public WorldFixture {
 protected:
  /// The services the game's start would give (the remote document at `remote_config`, the default one when
  /// empty; both ad networks answering as `behaviour` says), then the loading scene.
  InitRemoteDralmAds* Start(const content::AdsStartupOptions& options, std::shared_ptr<AdSimBehaviour> behaviour,
                            const std::string& remote_config = {}) {
    // Both services go in before the scene is loaded, so they are already there when its builder
    // places the startup.
    ProvideRemoteConfig(world, remote_config.empty() ? content::DefaultRemoteConfigPath().string() : remote_config);
    ProvideSimAds(world, std::move(behaviour));
    // `options` is captured by value because the builder stays registered after Start returns,
    // when a caller's temporary such as `{}` is gone.
    world.Scenes().Register(0, "0_Loading", [options](World& w) { content::PlaceAdsStartup(w, options); });
    world.Scenes().Register(1, "1_Hub World", [](World& w) { w.CreateNode("Hub"); });
    EXPECT_TRUE(world.LoadSceneNow(0));
    return world.FindComponent<InitRemoteDralmAds>();
  }
  // Steps the world one frame at a time, with a short sleep that gives other threads a chance to
  // run between frames. Reaching the limit is not reported here: the loop just ends, so callers
  // must check `isLoadedDone` themselves. `gate` must not be null.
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
  options.wait_open_ads = false;
  InitRemoteDralmAds* gate = Start(options, AdSimBehaviour::Scripted());
  ASSERT_NE(gate, nullptr);
  WaitDone(gate, 12);
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Init RemoteConfig"), 1);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch completed"), 1);
  // Fatal checks, because the lines after them dereference the instance and its record.
  ASSERT_NE(AdsControl::Instance(), nullptr);
  ASSERT_TRUE(AdsControl::Instance()->Record());
  EXPECT_EQ(AdsControl::Instance()->Record()->MaxSDKKey, "sim-network-a-key-3f9c1d");
  EXPECT_EQ(RemoteConfigController::Instance()->count_fish_to_new_scale, 5);
  AdsManager::Instance()->Init();
  EXPECT_TRUE(AdsManager::Instance()->StructAds().ConfigBanner.IsShow);

  // Unlike the LoadSceneNow in Start, this load is given two frames before its result is checked.
  // The startup component goes with the loading scene, so `gate` must not be touched from here on,
  // while the three singletons have to outlive it.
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
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Start reads it. "banner_type" is written as a string and is expected back as the
  // number 1.
  std::ofstream(dir / "remote.json") << R"({"banner_type":"1","my_mediation":{"TypeMediation":2,"IdFA":"file"}})";
  auto attribution = JsonLinesAttributionSink::Open(dir);
  ASSERT_TRUE(attribution.sink) << attribution.error;
  // Provided before Start, so the sink is in place for the whole startup as well as for the
  // revenue report below.
  world.Services().Provide<AttributionSink>(attribution.sink);
  InitRemoteDralmAds* gate = Start({}, AdSimBehaviour::NoFill(), (dir / "remote.json").string());
  WaitDone(gate, 12);
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch completed"), 1);
  EXPECT_EQ(RemoteConfigController::Instance()->banner_type, 1);
  EXPECT_EQ(AdsControl::Instance()->Record()->IdFA, "file");
  // Only the nested "my_mediation" object is stored under this key, not the whole remote document.
  EXPECT_EQ(PrefsOf(world.Services()).GetString(AdsControl::kNameDefaultData, ""),
            R"({"TypeMediation":2,"IdFA":"file"})");
  ReportAdRevenue(world.Services(), {"admob_sdk", 0.001, "USD"});
  EXPECT_TRUE(std::filesystem::exists(dir / "attribution.jsonl"));
  std::filesystem::remove_all(dir);
}

TEST_F(AdsStartupTest, RemoteConfigFromALocalUrl) {
  // The server is a local of the test, so it stays alive through the wait in which its document is
  // fetched.
  LocalHttpServer server(R"({"value_impress_ads":"4","my_mediation":{"TypeMediation":1,"IdRW":"url"}})", false);
  InitRemoteDralmAds* gate = Start({}, AdSimBehaviour::Scripted(), server.Url());
  // The tests that fetch from a URL allow 16 seconds, against 12 for the default document and the
  // file.
  WaitDone(gate, 16);
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch completed"), 1);
  EXPECT_EQ(RemoteConfigController::Instance()->value_impress_ads, 4);
  EXPECT_EQ(AdsControl::Instance()->Record()->IdRW, "url");
}

TEST_F(AdsStartupTest, UnreachableUrlFallsBackToTheBuiltInRecord) {
  // Port 1 on the loopback address normally has no listener, so the connection fails without
  // leaving the machine.
  InitRemoteDralmAds* gate = Start({}, AdSimBehaviour::NoFill(), "http://127.0.0.1:1/remote.json");
  WaitDone(gate, 16);
  // A failed fetch must still end the startup; otherwise a player without a connection would stay
  // on the loading scene. The record is then filled from a source other than the remote document.
  ASSERT_TRUE(gate->isLoadedDone);
  EXPECT_EQ(log.Count(LogLevel::Info, "Fetch failed"), 1);
  ASSERT_TRUE(AdsControl::Instance()->Record());
  EXPECT_EQ(AdsControl::Instance()->Record()->IdFA, "sim-a-inter");
}

}  // namespace
}  // namespace tw::test
