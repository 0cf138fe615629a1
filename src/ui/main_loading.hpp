#pragma once

#include <memory>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class Slider;
class InitRemoteDralmAds;
struct AsyncSceneLoad;

/// The loading scene's progress bar: it creeps to 0.7 while the start-up gate works, then runs to full, loads the
/// hub and starts the game-facing ads (their configuration, the banner and the first-open app-open ad).
class MainLoading : public Component {
 public:
  Handle<Slider> sliderLoading;
  float speedLoading = 0;
  Handle<InitRemoteDralmAds> init;

  static constexpr int kTargetFrameRate = 90;
  static constexpr int kNextSceneIndex = 1;

  void OnEnable() override;
  std::string_view TypeName() const override { return "MainLoading"; }

 private:
  Routine Loading();
  bool GateDone() const;
  float Bar() const;
  void Grow(float amount);
  void StartGame();

  bool started_ = false;
  std::shared_ptr<AsyncSceneLoad> load_;
};

}  // namespace tw
