#include <gtest/gtest.h>

#include <optional>

#include "ads/init_remote_dralm_ads.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "ui/main_loading.hpp"

namespace tw::test {
namespace {

class MainLoadingTest : public WorldFixture {
 protected:
  static constexpr double kDt = 0.05;

  MainLoadingTest() {
    world.Scenes().Register(0, "0_Loading", [this](World& w) {
      // The gate's node stays inactive: the test says when it is done.
      Node* gate_node = w.CreateNode("Gate");
      gate_node->SetActive(false);
      gate = gate_node->AddComponent<InitRemoteDralmAds>();
      Node* bar = w.CreateNode("Bar");
      bar->AddComponent<RectTransform>();
      slider = bar->AddComponent<Slider>();
      auto* loading = w.CreateNode("MainLoading")->AddComponent<MainLoading>();
      loading->sliderLoading = Handle<Slider>(slider);
      loading->init = Handle<InitRemoteDralmAds>(gate);
    });
    world.Scenes().Register(1, "1_Hub World", [](World& w) { w.CreateNode("Hub"); });
  }

  /// Runs until the hub is the active scene, marking the gate done at `done_at` seconds or when the bar reaches
  /// `done_at_bar`; returns the game time from the load to the hub becoming active.
  double TimeToHub(std::optional<double> done_at, std::optional<float> done_at_bar = {}) {
    world.LoadSceneNow(0);
    const double start = world.GetTime().time;
    while (world.GetTime().time - start < 60) {
      bool now = (done_at && world.GetTime().time - start >= *done_at) ||
                 (done_at_bar && world.ActiveSceneIndex() == 0 && slider->Value() >= *done_at_bar);
      if (now && world.ActiveSceneIndex() == 0) gate->isLoadedDone = true;
      world.Step(kDt);
      if (world.ActiveSceneIndex() == 1) return world.GetTime().time - start;
    }
    return -1;
  }

  InitRemoteDralmAds* gate = nullptr;
  Slider* slider = nullptr;
};

TEST_F(MainLoadingTest, TheBarDecidesWhenTheHubLoads) {
  struct Case {
    const char* what;
    std::optional<double> done_at;
    std::optional<float> done_at_bar;
    double hub_at;  // the load starts in the frame the bar is full and is done one frame later
  };
  const Case cases[] = {
      {"gate done early: 7 s to 0.7, then 1 s at 0.3 per second", 3.0, {}, 8.0},
      {"gate done late: the full bar waits, then loads at once", 20.0, {}, 20.0},
      {"gate done at 0.85: 0.5 s more at 0.3 per second", {}, 0.85f, 9.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double t = TimeToHub(c.done_at, c.done_at_bar);
    EXPECT_NEAR(t, c.hub_at, 3 * kDt);
  }
}

TEST_F(MainLoadingTest, TheFrameRateIsSetOnceTheScreenIsUp) {
  world.LoadSceneNow(0);
  EXPECT_EQ(world.TargetFrameRate(), 90);
  Frames(20, kDt);
  EXPECT_NEAR(slider->Value(), 0.1f, 0.01f) << "one second at 0.1 per second";
}

}  // namespace
}  // namespace tw::test
