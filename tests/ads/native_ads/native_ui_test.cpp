/*
 * Checks how an ad is shown in a view, how its pictures are sized, and how closing or destroying
 * the view makes the loader fetch a new ad. The fixture builds a view with five child widgets, and
 * Hub adds an AdsControl with a loader behind it for the tests that need one. Init copies the ad's
 * assets into the widgets and registers them with the ad; Deactive or destruction goes from the
 * view through the hub to the loader. That last step depends on checkEndNAtive, on the loader's
 * lifetime setting and on the hub still being there.
 */
#include "ads/native_ads/native_ui.hpp"

#include <gtest/gtest.h>

#include "ads/ads_control.hpp"
#include "ads/native_ads/native_admob_manager.hpp"
#include "native_fixture.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace tw::test {
namespace {

class NativeUITest : public NativeFixture {
 protected:
  NativeUITest() {
    Node* node = world.CreateNode("NativeView");
    node->AddComponent<RectTransform>();
    view = node->AddComponent<NativeUI>();
    view->adChoice = Handle<Image>(Child(node, "AdChoice")->AddComponent<Image>());
    view->img = Handle<Image>(Child(node, "Image")->AddComponent<Image>());
    view->txtTitle = Handle<Text>(Child(node, "Title")->AddComponent<Text>());
    view->txtDes = Handle<Text>(Child(node, "Body")->AddComponent<Text>());
    view->txtCallToAction = Handle<Text>(Child(node, "Action")->AddComponent<Text>());
  }
  Node* Child(Node* parent, const char* name) {
    Node* child = world.CreateNode(name, parent);
    // Init resizes the pictures through this component, and SizeOf dereferences it without a null
    // check.
    child->AddComponent<RectTransform>();
    return child;
  }
  static Vec2 SizeOf(const Component& c) { return c.GetNode().GetComponent<RectTransform>()->Size(); }
  /// A hub with a loader on the record given.
  NativeAdmobManager* Hub(const char* record) {
    Node* node = world.CreateNode("AdsControl");
    hub = node->AddComponent<AdsControl>();
    auto* loader = node->AddComponent<NativeAdmobManager>();
    // The view is given no pointer to the loader; this handle on the hub is its route there. The
    // record goes straight to the loader, so no remote config controller is needed.
    hub->nativeAdmobManager = Handle<NativeAdsSide>(loader);
    loader->InitNativeData(record);
    return loader;
  }

  NativeUI* view = nullptr;
  AdsControl* hub = nullptr;
};

TEST_F(NativeUITest, AnAdFillsTheViewAndRegistersWhatItHas) {
  view->GetNode().SetActive(false);
  view->GetNode().SetActive(true);
  // Hidden beforehand, so finding it active later proves that Init showed it.
  view->adChoice.Get()->GetNode().SetActive(false);
  auto ad = std::make_shared<NativeAd>("A", Creative("Sea Words", "PLAY"));
  view->Init(ad);
  EXPECT_TRUE(view->GetNode().ActiveFlag());
  EXPECT_EQ(view->txtTitle.Get()->text, "Sea Words");
  EXPECT_EQ(view->txtDes.Get()->text, "Spell the tide.");
  EXPECT_EQ(view->txtCallToAction.Get()->text, "PLAY");
  EXPECT_TRUE(view->adChoice.Get()->GetNode().ActiveFlag());
  EXPECT_EQ(SizeOf(*view->adChoice.Get()), (Vec2{40, 40}));
  EXPECT_EQ(view->img.Get()->color, (Color{1, 0, 0, 1}));
  // The 1460x400 picture is halved to fit the 730 wide box: 1460 * 0.5 = 730 and 400 * 0.5 = 200.
  EXPECT_EQ(SizeOf(*view->img.Get()), (Vec2{730, 200}));
  // The picture is missing from these four because it is registered apart, through the image
  // views.
  EXPECT_EQ(ad->RegisteredViews().size(), 4u);
  EXPECT_TRUE(ad->RegisteredViews().at(NativeAdAsset::Headline).SameAs(Handle<Node>(&view->txtTitle.Get()->GetNode())));
  ASSERT_EQ(ad->RegisteredImageViews().size(), 1u);
  EXPECT_TRUE(ad->RegisteredImageViews()[0].SameAs(Handle<Node>(&view->img.Get()->GetNode())));
}

TEST_F(NativeUITest, MissingAssetsShowDefaultsAndAreNotRegistered) {
  NativeAdCreative bare;
  bare.body = "Body only.";
  auto ad = std::make_shared<NativeAd>("A", bare);
  view->Init(ad);
  EXPECT_EQ(view->txtTitle.Get()->text, "");
  EXPECT_EQ(view->txtCallToAction.Get()->text, "GET IT!");
  EXPECT_FALSE(view->adChoice.Get()->GetNode().ActiveFlag()) << "no logo: hidden";
  EXPECT_EQ(ad->RegisteredViews().size(), 1u) << "only the body; the default call to action is not the ad's";
  EXPECT_TRUE(ad->RegisteredViews().count(NativeAdAsset::Body));
  EXPECT_TRUE(ad->RegisteredImageViews().empty());
}

TEST_F(NativeUITest, PicturesFitTheirBoxWithTheirAspectKept) {
  struct Case {
    int w, h;
    Vec2 box, expected;
  };
  // The expected sizes follow from scaling by the smaller of the two box-to-picture ratios. For
  // 400x800 in 730x400 these are 1.825 and 0.5, which gives 200x400. A picture with a zero side
  // has no usable ratio and takes the whole box.
  for (const Case& c :
       {Case{80, 40, NativeUI::kLogoBox, {40, 20}}, Case{40, 80, NativeUI::kLogoBox, {20, 40}},
        Case{1460, 400, NativeUI::kImageBox, {730, 200}}, Case{400, 800, NativeUI::kImageBox, {200, 400}},
        Case{0, 0, NativeUI::kLogoBox, {40, 40}}, Case{100, 0, NativeUI::kImageBox, {730, 400}}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(NativeUI::FitInBox(c.w, c.h, c.box), c.expected);
  }
}

TEST_F(NativeUITest, NoAdClosesTheView) {
  view->Init(nullptr);
  EXPECT_FALSE(view->GetNode().ActiveFlag());
}

TEST_F(NativeUITest, ClosingACheckingViewRefreshesTheHubsLoaderOnceTheLifetimeIsOver) {
  NativeAdmobManager* loader = Hub(R"({"TimeDestroy":30,"ListId":["A"]})");
  view->checkEndNAtive = false;
  // No ad has been loaded, so the lifetime counts from game time 0, and 31 s is past the 30 s
  // limit.
  Run(31);
  view->Deactive();
  EXPECT_FALSE(view->GetNode().ActiveFlag());
  EXPECT_EQ(service->LoadRequests("A"), 0) << "a view that does not check";
  // The view was closed above and has to be active again for a second close to count.
  view->GetNode().SetActive(true);
  view->checkEndNAtive = true;
  view->Deactive();
  // Read with no frame in between: the request goes out inside Deactive itself, and only the
  // answer needs the later Run.
  EXPECT_EQ(service->LoadRequests("A"), 1) << "the lifetime counts from game time 0 at start";
  Run(0.5);
  EXPECT_TRUE(loader->nativeAd);
}

TEST_F(NativeUITest, DestroyingACheckingViewRefreshesThroughTheHubWhileItLives) {
  // A lifetime of 0 is over at once, so no waiting is needed before the view goes.
  Hub(R"({"TimeDestroy":0,"ListId":["A"]})");
  view->checkEndNAtive = true;
  world.Destroy(&view->GetNode());
  Frames(1);
  EXPECT_EQ(service->LoadRequests("A"), 1);
}

TEST_F(NativeUITest, DestroyingAViewAfterTheHubIsGoneDoesNothing) {
  Hub(R"({"TimeDestroy":0,"ListId":["A"]})");
  // The hub and the loader on its node must be gone before the view is destroyed, hence the frame
  // run in between.
  world.Destroy(&hub->GetNode());
  Frames(1);
  view->checkEndNAtive = true;
  world.Destroy(&view->GetNode());
  Frames(2);
  EXPECT_EQ(service->LoadRequests("A"), 0);
  // A view that reached for the vanished hub could also leave the request count at 0, so the error
  // log is checked as well.
  EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace tw::test
