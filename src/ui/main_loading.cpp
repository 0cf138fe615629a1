#include "ui/main_loading.hpp"

#include "ads/ads_manager.hpp"
#include "ads/init_remote_dralm_ads.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/slider.hpp"

namespace tw {

void MainLoading::OnEnable() {
  // Only the first activation starts the loading: the bar never runs twice.
  if (started_) return;
  started_ = true;
  GetWorld().SetTargetFrameRate(kTargetFrameRate);
  if (Slider* bar = sliderLoading.Get()) bar->SetValue(0);
  StartRoutine(Loading());
}

bool MainLoading::GateDone() const {
  const InitRemoteDralmAds* gate = init.Get();
  return !gate || gate->isLoadedDone;  // no gate in the scene: nothing to wait for
}

float MainLoading::Bar() const {
  const Slider* bar = sliderLoading.Get();
  return bar ? bar->Value() : 1.0f;
}

void MainLoading::Grow(float amount) {
  if (Slider* bar = sliderLoading.Get()) bar->SetValue(bar->Value() + amount);  // the slider stops at its maximum
}

Routine MainLoading::Loading() {
  bool fast = false;
  for (;;) {
    co_await NextFrame{};
    const float dt = GetWorld().GetTime().delta;
    // The gate's done flag is read only in the slow phase.
    if (!fast) {
      if (Bar() < 0.7f || !GateDone()) {
        speedLoading = 0.1f;
        Grow(speedLoading * dt);
        continue;
      }
      fast = true;
    }
    if (Bar() < 1.0f) {
      speedLoading = 0.3f;
      Grow(speedLoading * dt);
    }
    if (Bar() >= 1.0f) {
      StartGame();
      co_return;
    }
  }
}

void MainLoading::StartGame() {
  load_ = GetWorld().LoadSceneAsync(kNextSceneIndex);
  // The three ad calls run in this frame, without waiting for the new scene.
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->Init();
    ads->ShowBanner();
    ads->ShowOpenAds(AddButton::openAds_first_open);
  }
}

}  // namespace tw
