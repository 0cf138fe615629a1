/*
 * Tests the simulated ad service on its own, without the loader component or a view. It covers
 * reading creatives from JSON, the way a loader answers a request, and the refusal of views by a
 * destroyed ad. Parsing returns either creatives or an error text, and loaders report through
 * their Loaded and Failed events once frames have run.
 */
#include "platform/services/sim/sim_native_ads.hpp"

#include <gtest/gtest.h>

#include "native_fixture.hpp"

namespace tw::test {
namespace {

using SimNativeTest = NativeFixture;

TEST_F(SimNativeTest, TheShippedFileListsCreativesWithAndWithoutALogo) {
  auto result = SimNativeAds::LoadCreatives(TW_ASSETS_DIR "/config/ads_sim.json");
  ASSERT_TRUE(result.error.empty()) << result.error;
  ASSERT_GE(result.creatives.size(), 2u);
  bool with_logo = false, without_logo = false;
  // The conditional picks which of the two flags to set, so one pass finds out whether both kinds
  // occur.
  for (const auto& c : result.creatives) (c.ad_choices_logo ? with_logo : without_logo) = true;
  EXPECT_TRUE(with_logo && without_logo);
  EXPECT_TRUE(AdSimBehaviour::LoadDemo(TW_ASSETS_DIR "/config/ads_sim.json", 1).behaviour)
      << "the native section leaves the networks' reading alone";
}

TEST_F(SimNativeTest, BadCreativesNameTheFileAndTheKey) {
  struct Case {
    const char* text;
    const char* key;
  };
  // One bad entry rejects the whole list: in the second row creative 0 is valid, yet no creatives
  // come back and the error points at index 1.
  for (const Case& c : {Case{R"({"native":{"creatives":[{"logo":{"width":40,"height":40,"color":[1,2,0]}}]}})",
                             "native.creatives[0].logo.color"},
                        Case{R"({"native":{"creatives":[{},{"images":[{"width":-5,"height":10}]}]}})",
                             "native.creatives[1].images[0].width"},
                        Case{R"({"native":{"creatives":[{"headline":7}]}})", "headline"}, Case{"", "empty"}}) {
    SCOPED_TRACE(c.text);
    auto result = SimNativeAds::ParseCreatives(c.text, "ads_sim.json");
    EXPECT_TRUE(result.creatives.empty());
    EXPECT_NE(result.error.find("ads_sim.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.key), std::string::npos) << result.error;
  }
  // A document without a native section is no error, just an empty list.
  auto none = SimNativeAds::ParseCreatives(R"({"units":{}})", "ads_sim.json");
  EXPECT_TRUE(none.error.empty());
  EXPECT_TRUE(none.creatives.empty()) << "the service then shows its built-in ad";
}

TEST_F(SimNativeTest, ALoaderAnswersOnceOnALaterFrameAndCreativesComeInTurn) {
  auto c1 = Creative("One");
  auto c2 = Creative("Two");
  auto own = std::make_shared<SimNativeAds>(behaviour, std::vector<NativeAdCreative>{c1, c2});
  own->Attach(world);
  std::vector<std::string> got;
  std::vector<std::string> errors;
  // Keeps the loaders alive until their answers arrive in Run; the handlers write to got and
  // errors, which are declared earlier and so outlive them.
  std::vector<std::shared_ptr<NativeAdLoader>> loaders;
  for (const char* unit : {"A", "A", "A", ""}) {
    auto loader = own->CreateLoader(unit);
    loader->Loaded.Add([&](const std::shared_ptr<NativeAd>& ad) { got.push_back(ad->Headline()); });
    loader->Failed.Add([&](const std::string& error) { errors.push_back(error); });
    loader->LoadAd({});
    loaders.push_back(loader);
  }
  // Nothing may be answered inside LoadAd, so a caller can rely on returning from it first.
  EXPECT_TRUE(got.empty() && errors.empty());
  Run(0.5);
  // Two creatives serve three requests, so the third wraps round to the first.
  EXPECT_EQ(got, (std::vector<std::string>{"One", "Two", "One"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"Invalid ad unit id."}));
  EXPECT_EQ(own->LoadRequests("A"), 3);
}

TEST_F(SimNativeTest, ADestroyedAdTakesNoViews) {
  NativeAd ad("A", Creative());
  ad.Destroy();
  EXPECT_FALSE(ad.RegisterView(NativeAdAsset::Headline, {}));
  EXPECT_FALSE(ad.RegisterImageViews({}));
}

}  // namespace
}  // namespace tw::test
