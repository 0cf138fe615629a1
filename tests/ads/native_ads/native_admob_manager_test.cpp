/*
 * Drives the native ad loader against the simulated ad service and checks when it asks for an ad,
 * which id it asks for and when it gives an ad up. Tests hand the loader a JSON record, trigger it
 * with CheckNative or CallWhenDestroyNative, then let Watch step the world and log each new
 * request for A and B with its game time. The order of units and the gaps between times in that
 * log show how the loader walks its list and how long it pauses. Requests become visible in the
 * log after a Watch, so a test must step before it reads them.
 */
#include "ads/native_ads/native_admob_manager.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "ads/ads_control.hpp"
#include "ads/remote_config_controller.hpp"
#include "native_fixture.hpp"
#include "platform/core/node.hpp"

namespace tw::test {
namespace {

constexpr const char* kAB = R"({"IsEnable":true,"TimeDestroy":30,"ListId":["A","B"]})";

class NativeLoaderTest : public NativeFixture {
 protected:
  NativeLoaderTest() { loader = world.CreateNode("Loader")->AddComponent<NativeAdmobManager>(); }

  /// Steps frame by frame for `seconds`, noting every load request of A and B with its game time.
  void Watch(double seconds) {
    // Adding 0.999 before the cast rounds up to whole frames but forgives floating-point noise:
    // 2.3 frames becomes 3.299 and gives 3, while 2.0005 becomes 2.9995 and gives 2.
    const int n = static_cast<int>(seconds / kFrame + 0.999);
    for (int i = 0; i < n; ++i) {
      world.Step(kFrame);
      for (const char* unit : {"A", "B"}) {
        // The reference into seen_ keeps the count between calls, so a request made outside Watch
        // is logged after the first step of the next one. Within one frame A is noted before B,
        // whichever was asked first.
        for (int& seen = seen_[unit]; seen < service->LoadRequests(unit); ++seen)
          requests.push_back({unit, world.GetTime().time});
      }
    }
  }
  std::vector<std::string> Units(std::size_t from = 0) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < requests.size(); ++i) out.push_back(requests[i].unit);
    return out;
  }

  struct Request {
    std::string unit;
    double time;
  };
  NativeAdmobManager* loader = nullptr;
  std::vector<Request> requests;

 private:
  std::map<std::string, int> seen_;
};

TEST_F(NativeLoaderTest, TheRemoteTextIsReadWithTheJsonRules) {
  struct Case {
    const char* text;
    bool record;
    bool logged;
    bool enable = false;
    float time_destroy = 0;
    std::vector<std::string> ids = {};
  };
  // Missing or null text gives no record and no log line, while broken JSON, a wrong type in any
  // field or a non-object root is logged. Keys match whatever their case, unknown keys are
  // ignored, and a null list reads as empty.
  const Case cases[] = {
      {"", false, false},
      {"null", false, false},
      {"{\"IsEnable\":tru", false, true},
      {R"({"TimeDestroy":"30"})", false, true},
      {R"({"ListId":"A"})", false, true},
      {R"({"ListId":["A",5]})", false, true},
      {R"({"IsEnable":1})", false, true},
      {"[]", false, true},
      {kAB, true, false, true, 30, {"A", "B"}},
      {R"({"isenable":true,"timedestroy":2.5,"Extra":1})", true, false, true, 2.5f},
      {R"({"IsEnable":true,"ListId":null})", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log.Clear();
    // A good record is put in place first, so the rows without a record prove that the second
    // reading removed it rather than that none was ever there.
    loader->InitNativeData(kAB);
    loader->InitNativeData(c.text);
    ASSERT_EQ(loader->nativeConfigRemote.has_value(), c.record) << "every reading replaces the record";
    EXPECT_EQ(log.Contains("ads_config_native"), c.logged);
    if (!c.record) continue;
    EXPECT_EQ(loader->nativeConfigRemote->IsEnable, c.enable);
    EXPECT_EQ(loader->nativeConfigRemote->TimeDestroy, c.time_destroy);
    EXPECT_EQ(loader->nativeConfigRemote->ListId, c.ids);
  }
}

TEST_F(NativeLoaderTest, TheHubHandsOverTheRemoteTextWhenItStarts) {
  auto* remote = world.CreateNode("Remote")->AddComponent<RemoteConfigController>();
  remote->ads_config_native = kAB;
  auto* hub = world.CreateNode("AdsControl")->AddComponent<AdsControl>();
  hub->nativeAdmobManager = Handle<NativeAdsSide>(loader);
  hub->Init("");
  ASSERT_TRUE(loader->nativeConfigRemote);
  EXPECT_EQ(loader->nativeConfigRemote->ListId, (std::vector<std::string>{"A", "B"}));
}

TEST_F(NativeLoaderTest, FailuresWalkTheListFourTimesThenPauseInGameTime) {
  Fail("A");
  Fail("B");
  loader->InitNativeData(kAB);
  EXPECT_FALSE(loader->CheckNative());
  // Each failure takes about 0.2 s, so four passes over two ids end after roughly 1.6 s. The rest
  // of the 5 s shows that no ninth request follows.
  Watch(5);
  EXPECT_EQ(Units(), (std::vector<std::string>{"A", "B", "A", "B", "A", "B", "A", "B"}));
  EXPECT_TRUE(loader->isWaitingLoad);
  EXPECT_FALSE(loader->isLoadingNativeAds);
  // Counts passes, not requests: eight requests over two ids make 4.
  EXPECT_EQ(loader->indexContinue, 4);

  world.SetTimeScale(0);  // a popup: the pause does not advance
  Watch(200);
  EXPECT_EQ(requests.size(), 8u);
  world.SetTimeScale(1);
  // Taken before the next Watch appends to requests; the pause runs from the failure, 0.2 s after
  // the last request went out.
  const double last_failure = requests.back().time + 0.2;
  // Long enough for the 180 s pause and one pass of about 0.4 s, but too short for a second pause
  // to end.
  Watch(185);
  ASSERT_EQ(Units(8), (std::vector<std::string>{"A", "B"})) << "one pass after each pause";
  EXPECT_NEAR(requests[8].time - last_failure, 180, 0.1);
  EXPECT_TRUE(loader->isWaitingLoad) << "every further failed pass pauses again";
  Watch(180);
  EXPECT_EQ(Units(8), (std::vector<std::string>{"A", "B", "A", "B"}));
}

TEST_F(NativeLoaderTest, ASuccessResetsTheWalkAndTheLoaderHoldsOneAdAtATime) {
  Fail("A");
  service->ScriptCreative("B", Creative("From B"));
  loader->InitNativeData(kAB);
  loader->CheckNative();
  Watch(1);
  EXPECT_EQ(Units(), (std::vector<std::string>{"A", "B"}));
  ASSERT_TRUE(loader->nativeAd);
  EXPECT_EQ(loader->nativeAd->Headline(), "From B");
  EXPECT_EQ(loader->index, 0);
  EXPECT_EQ(loader->indexContinue, 0);
  EXPECT_FALSE(loader->isLoadingNativeAds);
  // The ad arrived somewhere within the one second just watched, hence the wide tolerance.
  EXPECT_NEAR(loader->lastTimeLoadedNativeAds, world.GetTime().time, 1.0);

  EXPECT_TRUE(loader->CheckNative());
  // Both entry points are tried, the whole walk and a single index, since each must refuse while
  // an ad is held.
  loader->RequestNativeAds();
  loader->RequestNativeAd(1);
  Watch(1);
  EXPECT_EQ(requests.size(), 2u) << "a request while an ad is held does nothing";
}

TEST_F(NativeLoaderTest, AClosingViewReplacesTheAdOnlyOnceItsLifetimeHasPassed) {
  loader->InitNativeData(kAB);
  // Moves the clock well away from zero, so a load time of 100.2 (100 plus the 0.2 s fill) cannot
  // be confused with an unset one.
  Watch(100);
  loader->CheckNative();
  Watch(0.5);
  ASSERT_TRUE(loader->nativeAd);
  // A second owner keeps the ad alive after the loader lets go, so IsDestroyed can still be read
  // below.
  std::shared_ptr<NativeAd> first = loader->nativeAd;
  const double loaded_at = loader->lastTimeLoadedNativeAds;
  EXPECT_NEAR(loaded_at, 100.2, 0.05);

  Watch(loaded_at + 20 - world.GetTime().time);
  loader->CallWhenDestroyNative(true);
  EXPECT_EQ(loader->nativeAd, first) << "20 s after the load: too young";
  // The clock now stands at TimeDestroy, 30 s after the load, so the next two calls differ in
  // their argument alone.
  Watch(loaded_at + 30 - world.GetTime().time);
  loader->CallWhenDestroyNative(false);
  EXPECT_EQ(loader->nativeAd, first) << "a view that does not check never touches the loader";
  loader->CallWhenDestroyNative(true);
  EXPECT_TRUE(first->IsDestroyed());
  EXPECT_FALSE(loader->nativeAd);
  EXPECT_TRUE(loader->isLoadingNativeAds);
  Watch(0.5);
  EXPECT_EQ(Units(), (std::vector<std::string>{"A", "A"})) << "the new load starts at the first id";
  ASSERT_TRUE(loader->nativeAd);
}

TEST_F(NativeLoaderTest, IsEnableOnlyGatesCheckNative) {
  loader->InitNativeData(R"({"IsEnable":false,"ListId":["A"]})");
  EXPECT_FALSE(loader->CheckNative());
  Watch(0.5);
  EXPECT_TRUE(requests.empty());
  // Neither the false IsEnable nor the lack of a held ad stops this path from starting a load.
  loader->CallWhenDestroyNative(true);  // lifetime 0 from game time 0
  Watch(0.5);
  EXPECT_EQ(Units(), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(loader->nativeAd);
  EXPECT_FALSE(loader->CheckNative()) << "held, but not enabled";
}

TEST_F(NativeLoaderTest, NoListOrAnEmptyIdLeavesTheLoaderIdle) {
  for (const char* text : {R"({"IsEnable":true})", R"({"IsEnable":true,"ListId":[""]})"}) {
    SCOPED_TRACE(text);
    loader->InitNativeData(text);
    EXPECT_FALSE(loader->CheckNative());
    EXPECT_FALSE(loader->isLoadingNativeAds);
  }
  loader->InitNativeData("");
  EXPECT_FALSE(loader->CheckNative()) << "no record";
  Watch(1);
  EXPECT_EQ(service->LoadRequests(""), 0);
}

TEST_F(NativeLoaderTest, ABadRefetchDropsTheRecordButKeepsTheHeldAd) {
  loader->InitNativeData(kAB);
  loader->CheckNative();
  Watch(0.5);
  ASSERT_TRUE(loader->CheckNative());
  // CheckNative turns false for want of a record even though an ad is held; ClearNativeAds then
  // works without one.
  loader->InitNativeData("{not json");
  EXPECT_FALSE(loader->nativeConfigRemote);
  EXPECT_FALSE(loader->CheckNative());
  EXPECT_TRUE(loader->nativeAd);
  loader->ClearNativeAds();
  EXPECT_FALSE(loader->nativeAd);
}

TEST_F(NativeLoaderTest, WithoutTheNetworkARequestIsRefusedOnce) {
  // The loader already exists when the service is withdrawn, so it has to look the service up
  // later than its own creation.
  world.Services().Provide<NativeAdService>(nullptr);
  loader->InitNativeData(kAB);
  EXPECT_FALSE(loader->CheckNative());
  EXPECT_FALSE(loader->isLoadingNativeAds);
  EXPECT_TRUE(log.Contains("no native ad network installed"));
}

}  // namespace
}  // namespace tw::test
