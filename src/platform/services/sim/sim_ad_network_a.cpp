/*
 * Simulates an ad network whose calls record state at once and deliver their events from a
 * schedule driven by Tick. Full-screen ads go from Load to ready, are used up by Show, and end in
 * Finish, which raises the reward and the hidden event. Banners keep a separate state per unit,
 * where shown and loaded are independent and revenue is raised when both hold. Attach comes first,
 * since it provides the screen and the ticks, and loads fail until InitializeSdk has succeeded
 * with a key.
 */
#include "platform/services/sim/sim_ad_network_a.hpp"

#include <thread>

#include "platform/core/world.hpp"

namespace tw {
namespace {

constexpr double kStartSeconds = 0.1;

}  // namespace

// A null behaviour is replaced by the default script, so the load paths can use `behaviour_`
// without a check.
SimAdNetworkA::SimAdNetworkA(std::shared_ptr<AdSimBehaviour> behaviour, ConsentGeography geography)
    : behaviour_(behaviour ? std::move(behaviour) : AdSimBehaviour::Scripted()), geography_(geography) {}

// The network must already be owned by a shared_ptr, or shared_from_this throws.
void SimAdNetworkA::Attach(World& world) {
  screen_ = SimAdScreen::Of(world);
  ServiceTickSystem::AttachTo(world, shared_from_this());
}

void SimAdNetworkA::Tick(World& world) { schedule_.Tick(world); }

std::string SimAdNetworkA::ExtraParameter(const std::string& key) const {
  auto it = extras_.find(key);
  return it == extras_.end() ? std::string() : it->second;
}

void SimAdNetworkA::InitializeSdk() {
  // This guards only a start still under way; a call after it has finished starts again and raises
  // SdkInitialized again.
  if (starting_) return;
  starting_ = true;
  std::weak_ptr<SimAdNetworkA> weak = weak_from_this();
  schedule_.After(kStartSeconds, [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->starting_ = false;
    // The key is read when the delay ends, so one set after InitializeSdk but before this point
    // still counts.
    self->configuration_.success = !self->sdk_key_.empty();
    self->configuration_.geography = self->configuration_.success ? self->geography_ : ConsentGeography::Unknown;
    self->SdkInitialized.Raise(self->configuration_);
  });
}

void SimAdNetworkA::ShowConsentFlowForExistingUser(std::function<void()> done) {
  ++consent_flows_;
  schedule_.After(0, [done = std::move(done)] {
    if (done) done();
  });
}

// Formats other than rewarded and app-open share the interstitial events.
SimAdNetworkA::FullScreenEvents& SimAdNetworkA::Events(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded: return rewarded_;
    case AdFormat::AppOpen: return app_open_;
    default: return interstitial_;
  }
}

void SimAdNetworkA::Load(AdFormat format, const std::string& unit) {
  UnitState& state = units_[{format, unit}];
  // A repeated load is dropped without an event and is not counted in the load requests.
  if (state.loading || state.ready) return;
  ++state.load_requests;
  state.loading = true;
  std::weak_ptr<SimAdNetworkA> weak = weak_from_this();
  if (!configuration_.success || unit.empty()) {
    // A failed or unfinished start takes precedence over an empty unit id. The failure goes
    // through the schedule, so the caller is not called back from inside Load.
    const std::string code = configuration_.success ? "INVALID_AD_UNIT_ID" : "SDK_NOT_INITIALIZED";
    schedule_.After(0, [weak, format, unit, code] {
      auto self = weak.lock();
      if (!self) return;
      self->units_[{format, unit}].loading = false;
      self->Events(format).LoadFailed.Raise(unit, AdError{code});
    });
    return;
  }
  SimUnitScript answer = behaviour_->Answer(unit);
  // `loading` stays true here, so later loads of this unit in this format are ignored as well.
  if (answer.never_answers) return;
  schedule_.After(answer.load_delay, [weak, format, unit, answer] {
    auto self = weak.lock();
    if (!self) return;
    UnitState& s = self->units_[{format, unit}];
    s.loading = false;
    if (!answer.fill) {
      self->Events(format).LoadFailed.Raise(unit, AdError{answer.error});
      return;
    }
    // State is complete before the event, so a Loaded handler can call Show straight away.
    s.ready = true;
    s.answer = answer;
    s.info = AdInfo{unit, AdFormatLabel(format), answer.network_name, answer.price};
    self->Events(format).Loaded.Raise(unit, s.info);
  });
}

bool SimAdNetworkA::IsReady(AdFormat format, const std::string& unit) const {
  if (!configuration_.success) return false;
  auto it = units_.find({format, unit});
  return it != units_.end() && it->second.ready;
}

int SimAdNetworkA::LoadRequests(AdFormat format, const std::string& unit) const {
  auto it = units_.find({format, unit});
  return it == units_.end() ? 0 : it->second.load_requests;
}

void SimAdNetworkA::Show(AdFormat format, const std::string& unit) {
  if (!screen_ || !IsReady(format, unit)) return;
  UnitState& state = units_[{format, unit}];
  // An ad can be shown once. Clearing the flag now also lets the next load of the unit start while
  // this ad is on screen.
  state.ready = false;
  // Copies, because a load finishing during the show overwrites the answer and info of this unit.
  const SimUnitScript answer = state.answer;
  const AdInfo info = state.info;
  std::weak_ptr<SimAdNetworkA> weak = weak_from_this();
  if (answer.show_fails) {
    schedule_.After(0, [weak, format, unit, info] {
      if (auto self = weak.lock()) self->Events(format).DisplayFailed.Raise(unit, AdError{"DISPLAY_FAILED"}, info);
    });
    return;
  }
  const bool rewarded = format == AdFormat::Rewarded;
  // The aliasing shared_ptr points at the schedule but shares ownership of the whole network, so
  // the schedule cannot dangle while the screen holds it.
  screen_->Play(
      std::shared_ptr<SimSchedule>(shared_from_this(), &schedule_),
      SimAd{true, "SimAdNetworkA", info.format, unit, rewarded, answer.show_seconds}, answer.close_early,
      [weak, format, unit, info] {
        auto self = weak.lock();
        if (!self) return;
        self->Events(format).Displayed.Raise(unit, info);
        self->Events(format).RevenuePaid.Raise(unit, info);
      },
      [weak, format, unit, info](std::uint64_t serial, bool paid) {
        if (auto self = weak.lock()) self->Finish(format, unit, info, paid, serial);
      });
}

void SimAdNetworkA::Finish(AdFormat format, const std::string& unit, const AdInfo& info, bool rewarded,
                           std::uint64_t serial) {
  if (rewarded) {
    // The reward of a watched ad comes from the SDK's own thread.
    std::thread reward([this, &unit, &info] { rewarded_.RewardReceived.Raise(unit, info); });
    // The thread borrows `unit` and `info` by reference, so it has to end before this method
    // returns. Joining here also puts the reward before Hidden; a reward handler that waited for
    // this thread would deadlock.
    reward.join();
  }
  // Clearing comes before Hidden, so an ad shown by a Hidden handler is not followed by this
  // clear.
  screen_->Clear(serial);
  Events(format).Hidden.Raise(unit, info);
}

void SimAdNetworkA::CreateBanner(const std::string& unit, const std::string& /*position*/) {
  if (unit.empty()) return;
  // Creating a banner again resets it to hidden and unloaded and drops its extra parameters.
  banners_[unit] = BannerState{};
  SimUnitScript answer = behaviour_->Answer(unit);
  if (answer.never_answers) return;
  std::weak_ptr<SimAdNetworkA> weak = weak_from_this();
  schedule_.After(answer.load_delay, [weak, unit, answer] {
    auto self = weak.lock();
    if (!self) return;
    auto it = self->banners_.find(unit);
    if (it == self->banners_.end()) return;
    if (!answer.fill) {
      self->Banner.LoadFailed.Raise(unit, AdError{answer.error});
      return;
    }
    it->second.loaded = true;
    it->second.info = AdInfo{unit, AdFormatLabel(AdFormat::Banner), answer.network_name, answer.price};
    const AdInfo info = it->second.info;
    // Read before Loaded is raised: a handler that calls ShowBanner gets its revenue event from
    // there, and reading the flag afterwards would raise it twice.
    const bool shown = it->second.shown;
    self->Banner.Loaded.Raise(unit, info);
    if (shown) self->Banner.RevenuePaid.Raise(unit, info);
  });
}

void SimAdNetworkA::SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) {
  auto it = banners_.find(unit);
  if (it != banners_.end()) it->second.extras[key] = value;
}

void SimAdNetworkA::ShowBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  if (it == banners_.end() || it->second.shown) return;
  it->second.shown = true;
  // A banner shown before its load has finished gets its revenue event from the load callback
  // instead.
  if (!it->second.loaded) return;
  std::weak_ptr<SimAdNetworkA> weak = weak_from_this();
  const AdInfo info = it->second.info;
  schedule_.After(0, [weak, unit, info] {
    if (auto self = weak.lock()) self->Banner.RevenuePaid.Raise(unit, info);
  });
}

void SimAdNetworkA::HideBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  // The banner stays loaded, so showing it again raises revenue once more without a new load.
  if (it != banners_.end()) it->second.shown = false;
}

bool SimAdNetworkA::IsBannerShown(const std::string& unit) const {
  auto it = banners_.find(unit);
  return it != banners_.end() && it->second.shown;
}

}  // namespace tw
