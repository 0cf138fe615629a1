#pragma once

#include <functional>
#include <string>

#include "ads/struct_ads_config.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "services/analytics_enums.hpp"

namespace tw {

class Node;

/// The one entry point through which gameplay and menus ask for ads: forced interstitials by place with a
/// continuation (behind the place's cooldown, the shared stamp and the ad-free window, after a two-second
/// countdown in real time), rewarded ads with a reward continuation, the banner and app-open ads. It lives for
/// the whole run.
///
/// The ad-break overlay and the no-ad notice are held here as state (active, alpha, countdown text) and mirrored
/// onto the editor's nodes when they are set; AdsBreakView (ads_break_view.hpp) draws them from this state.
class AdsManager : public Component {
 public:
  using AddButton = tw::AddButton;
  /// Local civil time in seconds (the wall clock with the current UTC offset applied).
  using LocalClock = std::function<double()>;

  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kCountdownSeconds = 2.0f;
  static constexpr float kNoAdsNoticeSeconds = 0.5f;

  /// Without a clock the manager reads the local clock of its world.
  explicit AdsManager(LocalClock clock = {}) : clock_(std::move(clock)) {}

  static AdsManager* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  std::string_view TypeName() const override { return "AdsManager"; }

  /// Reads the placements record from the remote "ads_config" text, once.
  void Init();
  void ShowForceAds(AddButton addButton, std::function<void()> action);
  void ShowReward(std::function<void()> action);
  void ShowBanner();
  void ShowOpenAds(AddButton addButton);
  /// Opens an ad-free window of `a` minutes from now, replacing any earlier one.
  void SetTimeNoAds(int a);
  bool CanShowAds() const;

  /// Starts the ad break: freezes game time, fades the overlay in, counts down, then runs `end_action`.
  /// `action` is the caller's continuation, run when the break ends.
  void ActiveAdsBreak(std::function<void()> end_action, std::function<void()> action);
  /// The end of the ad: restores the time scale of before the break and runs the pending continuation once.
  void DeactiveAdsBreak();
  void ActiveBlockAds();
  void DiActiveBlockAds();

  bool Active_ads_break() const { return active_ads_break; }
  const StructAdsConfig& StructAds() const { return structAds; }

  // Editor data: the overlay and the notice, when the scene has them.
  Handle<Node> noAds;
  Handle<Node> ads_break;

  // State.
  double lasttime = 0;
  StructAdsConfig structAds;
  bool active_ads_break = false;
  bool ads_break_shown = false;
  float ads_break_alpha = 0;
  std::string txt_time_ads_break;
  bool no_ads_shown = false;
  double timeEndNoAds = -1e300;

 private:
  enum class BreakPhase { Idle, FadingIn, CountingDown, OnScreen };

  static inline Handle<AdsManager> instance;

  void SetOverlay(bool shown);
  void ShowStep(AddButton addButton);
  static void LogForced(bool shown, AddButton addButton);

  double LocalSeconds() const;

  LocalClock clock_;
  std::function<void()> action;
  std::function<void()> end_action_;
  BreakPhase phase_ = BreakPhase::Idle;
  double phase_start_ = 0;
  float fade_from_ = 0;
  float scale_before_break_ = 1;
};

/// The countdown text of the ad break for a value in seconds: no decimals, halves away from zero, then "s".
std::string AdBreakText(double seconds);

}  // namespace tw
