/*
 * Decides whether an ad may be asked for and runs the break before a forced one. ShowForceAds
 * either runs the caller's continuation at once or hands it to ActiveAdsBreak, which stops game
 * time; OnFrame then drives fade and countdown and ends in ShowStep, which asks the hub for the
 * ad. DeactiveAdsBreak closes the break, called by the hub's end report or by ShowStep when
 * nothing started.
 */
#include "ads/ads_manager.hpp"

#include "ads/ads_control.hpp"
#include "ads/remote_config_controller.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/services/local_clock.hpp"
#include "platform/tween/ease.hpp"
#include "services/firebase_manager.hpp"

namespace tw {
namespace {

void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

std::string AdBreakText(double seconds) { return FormatFixed(seconds, 0) + "s"; }

double AdsManager::LocalSeconds() const {
  if (clock_) return clock_();
  // The civil date and time as seconds, so windows are compared on the wall clock.
  return static_cast<double>(LocalClockOf(GetWorld().Services())->Now().civil.ToMillis()) / 1000.0;
}

void AdsManager::OnCreate() {
  instance = Handle<AdsManager>(this);
  GetWorld().SurviveSceneLoads(&GetNode());
}

void AdsManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

void AdsManager::Init() {
  RemoteConfigController* remote = RemoteConfigController::Instance();
  structAds = ReadStructAdsConfig(remote ? remote->ads_config : std::string());
}

// The end moment itself already allows ads, and the initial -1e300 means no window is open.
bool AdsManager::CanShowAds() const { return LocalSeconds() >= timeEndNoAds; }

void AdsManager::SetTimeNoAds(int a) { timeEndNoAds = LocalSeconds() + static_cast<double>(a) * 60.0; }

void AdsManager::LogForced(bool shown, AddButton addButton) {
  if (FirebaseManager* analytics = FirebaseManager::Instance())
    analytics->LogEventAds(Ads_type::inter, shown, addButton);
}

void AdsManager::ShowForceAds(AddButton addButton, std::function<void()> continuation) {
  // One break at a time: a request during one goes straight on, and must not take the break's continuation.
  if (active_ads_break || !CanShowAds()) return Run(continuation);
  const StructInfoAds* place = structAds.StructAds.Find(EnumName(addButton));
  if (!place || !place->IsShow) return Run(continuation);
  const double now = GetWorld().GetTime().time;
  // With lasttime 100 and TimeShow 30, a request at 129 is refused and one at 130 passes. Refused
  // requests leave the stamp alone.
  if (now < lasttime + place->TimeShow) return Run(continuation);

  // A full-screen ad already on screen would end this break with its own end report, before the show: for this
  // request no ad is ready.
  AdsControl* hub = AdsControl::Instance();
  if (hub && !hub->isShowingAds && hub->CheckFA()) {
    ActiveAdsBreak([this, addButton] { ShowStep(addButton); }, std::move(continuation));
  } else {
    LogForced(false, addButton);
    Run(continuation);
  }
  // One stamp serves all places, and it is set even when no ad was ready.
  lasttime = GetWorld().GetTime().time;
}

void AdsManager::ShowStep(AddButton addButton) {
  AdsControl* hub = AdsControl::Instance();
  // Set before the show, because an end report arriving inside ShowFAAds sets Idle, which must not
  // be overwritten afterwards.
  phase_ = BreakPhase::OnScreen;
  const bool started = hub && hub->ShowFAAds();
  LogForced(started, addButton);
  // Nothing went on screen, so no end report will come: end the break here.
  if (!started) DeactiveAdsBreak();
}

void AdsManager::ActiveAdsBreak(std::function<void()> end_action, std::function<void()> continuation) {
  World& world = GetWorld();
  // Read before the freeze, or the break would later restore a scale of 0.
  scale_before_break_ = world.TimeScale();
  world.SetTimeScale(0);
  active_ads_break = true;
  SetOverlay(true);
  action = std::move(continuation);
  end_action_ = std::move(end_action);
  txt_time_ads_break = AdBreakText(kCountdownSeconds);
  phase_ = BreakPhase::FadingIn;
  // Real time, since the game clock stands still at scale 0.
  phase_start_ = world.GetTime().real_time;
  fade_from_ = ads_break_alpha;
}

void AdsManager::OnFrame() {
  if (phase_ != BreakPhase::FadingIn && phase_ != BreakPhase::CountingDown) return;
  const double now = GetWorld().GetTime().real_time;
  if (phase_ == BreakPhase::FadingIn) {
    const double t = (now - phase_start_) / kFadeSeconds;
    // Starting from an alpha of 0.4, halfway through the fade gives 0.4 + 0.6 * 0.5 = 0.7.
    ads_break_alpha = t >= 1 ? 1.0f : fade_from_ + (1.0f - fade_from_) * static_cast<float>(t);
    if (t < 1) return;
    phase_ = BreakPhase::CountingDown;
    // Advances by the fade's length instead of jumping to now, so a late frame's excess counts: a
    // fade begun at 10.00 and finished by a frame at 10.30 starts the countdown at 10.25.
    phase_start_ += kFadeSeconds;
  }
  const double t = (now - phase_start_) / kCountdownSeconds;
  const double value = kCountdownSeconds * (1.0 - ApplyEase(kDefaultEase, static_cast<float>(t < 1 ? t : 1)));
  txt_time_ads_break = AdBreakText(value);
  if (t < 1) return;
  // Taken out first, because a show that fails reaches DeactiveAdsBreak, which clears end_action_
  // while this function is still running.
  std::function<void()> end = std::move(end_action_);
  end_action_ = nullptr;
  Run(end);
}

void AdsManager::DeactiveAdsBreak() {
  // The hub also calls this after rewarded ads, when no break runs and the saved scale would be
  // stale.
  if (active_ads_break) GetWorld().SetTimeScale(scale_before_break_);
  phase_ = BreakPhase::Idle;
  end_action_ = nullptr;
  SetOverlay(false);
  active_ads_break = false;
  // Runs last, with the break fully closed, so the continuation may request another ad; a repeated
  // call finds the slot empty.
  std::function<void()> pending = std::move(action);
  action = nullptr;
  Run(pending);
}

void AdsManager::SetOverlay(bool shown) {
  ads_break_shown = shown;
  if (Node* overlay = ads_break.Get()) overlay->SetActive(shown);
}

void AdsManager::ShowReward(std::function<void()> reward) {
  AdsControl* hub = AdsControl::Instance();
  // The reward is moved only once CheckRW has passed; if the show fails, the notice appears
  // instead.
  if (hub && hub->CheckRW() && hub->ShowReward(std::move(reward))) return;
  ActiveBlockAds();
}

void AdsManager::ActiveBlockAds() {
  if (!no_ads_shown) {
    no_ads_shown = true;
    if (Node* notice = noAds.Get()) notice->SetActive(true);
  }
  StartRoutine([](Handle<AdsManager> self) -> Routine {
    // Waits in real time, so the notice goes away even while game time is frozen.
    co_await WaitRealSeconds(kNoAdsNoticeSeconds);
    if (AdsManager* placements = self.Get()) placements->DiActiveBlockAds();
  }(Handle<AdsManager>(this)));
}

void AdsManager::DiActiveBlockAds() {
  if (!no_ads_shown) return;
  no_ads_shown = false;
  if (Node* notice = noAds.Get()) notice->SetActive(false);
}

void AdsManager::ShowOpenAds(AddButton addButton) {
  if (!CanShowAds()) return;
  const StructInfoAds* place = structAds.StructAds.Find(EnumName(addButton));
  if (!place || !place->IsShow) return;
  if (AdsControl* hub = AdsControl::Instance()) hub->ShowOpenAds();
}

void AdsManager::ShowBanner() {
  if (!structAds.ConfigBanner.IsShow) return;
  if (AdsControl* hub = AdsControl::Instance()) hub->ShowBanner();
}

void AdsManager::OnPause(bool paused) {
  // Acts on resume only, and not in scene 0.
  if (paused || GetWorld().ActiveSceneIndex() == 0) return;
  ShowOpenAds(AddButton::openAds_pause);
}

}  // namespace tw
