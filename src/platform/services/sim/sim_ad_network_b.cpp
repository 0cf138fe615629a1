/*
 * Simulates an ad network addressed by unit id: loads, full-screen shows and banner views are
 * answered as the shared behaviour scripts them. Answers wait in the network's schedule, which
 * Tick drains, so Attach has to register the network with a world and fetch its ad screen first.
 * Initialize must have completed before Load can succeed. Ads and banners hold the network weakly,
 * and scheduled callbacks hold the ads and banners weakly, so one that has been dropped or
 * destroyed raises no further events.
 */
#include "platform/services/sim/sim_ad_network_b.hpp"

#include <cmath>
#include <thread>

#include "platform/core/world.hpp"

namespace tw {
namespace {

// The price becomes whole millionths of a dollar, rounded rather than cut off: 0.0125 gives 12500.
AdPaidValue ValueOf(const SimUnitScript& answer) {
  return AdPaidValue{static_cast<std::int64_t>(std::llround(answer.price * 1e6)), "USD"};
}

}  // namespace

SimFullScreenAdB::SimFullScreenAdB(std::weak_ptr<SimAdNetworkB> network, AdFormat format, std::string unit,
                                   SimUnitScript answer)
    : network_(std::move(network)), format_(format), unit_(std::move(unit)), answer_(std::move(answer)) {}

std::string SimFullScreenAdB::ResponseInfo() const {
  return std::string("{\"adapter\":\"SimAdNetworkB\",\"unit\":\"") + unit_ + "\",\"format\":\"" +
         AdFormatLabel(format_) + "\"}";
}

void SimFullScreenAdB::Show(std::function<void()> on_reward) {
  auto network = network_.lock();
  if (!network || !network->Screen() || !CanShowAd()) return;
  // Set before the outcome is known, so a show scripted to fail uses the ad up too; the early
  // return above leaves it showable.
  shown_ = true;
  std::weak_ptr<SimFullScreenAdB> weak = weak_from_this();
  SimSchedule& schedule = network->Schedule();
  if (answer_.show_fails) {
    schedule.After(0, [weak] {
      auto self = weak.lock();
      if (self && !self->destroyed_) self->FullScreenContentFailed.Raise("The ad could not be shown.");
    });
    return;
  }
  const AdPaidValue value = ValueOf(answer_);
  std::shared_ptr<SimAdScreen> screen = network->Screen();
  // The schedule pointer shares ownership with the network rather than with the schedule itself,
  // so the weak pointer Play keeps expires together with the network.
  screen->Play(
      std::shared_ptr<SimSchedule>(network, &schedule),
      SimAd{true, "SimAdNetworkB", AdFormatLabel(format_), unit_, format_ == AdFormat::Rewarded,
                  answer_.show_seconds},
      answer_.close_early,
      [weak, value] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        self->FullScreenContentOpened.Raise();
        self->ImpressionRecorded.Raise();
        self->Paid.Raise(value);
      },
      [weak, screen = std::weak_ptr<SimAdScreen>(screen), on_reward = std::move(on_reward)](std::uint64_t serial,
                                                                                             bool paid) {
        // Clearing comes before the destroyed check, so an ad destroyed while showing still leaves
        // the screen; the serial keeps a newer ad from being cleared.
        if (auto shown = screen.lock()) shown->Clear(serial);
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (paid && on_reward) {
          // The reward runs on a thread of its own while join holds the main loop until it
          // returns. It therefore comes before FullScreenContentClosed, and a handler that waited
          // for the main loop would hang.
          std::thread reward(on_reward);
          reward.join();
        }
        self->FullScreenContentClosed.Raise();
      });
}

void SimBannerViewB::LoadAd(const AdRequest& request) {
  auto network = network_.lock();
  if (!network || destroyed_) return;
  last_request_ = request;
  ++requests_;
  // A reload withdraws the earlier fill at once, so a Show made before the new answer leaves the
  // payment to the load callback.
  loaded_ = false;
  SimUnitScript answer = network->Behaviour().Answer(unit_);
  if (answer.never_answers) return;
  std::weak_ptr<SimBannerViewB> weak = weak_from_this();
  network->Schedule().After(answer.load_delay, [weak, answer] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    if (!answer.fill) {
      self->LoadFailed.Raise(answer.error);
      return;
    }
    self->loaded_ = true;
    self->answer_ = answer;
    self->Loaded.Raise();
    // A banner already visible is paid as its load arrives; a hidden one is paid by the next Show.
    if (self->visible_) self->Paid.Raise(ValueOf(answer));
  });
}

void SimBannerViewB::Show() {
  if (destroyed_ || visible_) return;
  visible_ = true;
  auto network = network_.lock();
  if (!network || !loaded_) return;
  std::weak_ptr<SimBannerViewB> weak = weak_from_this();
  const AdPaidValue value = ValueOf(answer_);
  network->Schedule().After(0, [weak, value] {
    auto self = weak.lock();
    // The banner may have been hidden or destroyed since Show, and then no revenue is reported.
    if (self && self->Visible()) self->Paid.Raise(value);
  });
}

SimAdNetworkB::SimAdNetworkB(std::shared_ptr<AdSimBehaviour> behaviour)
    : behaviour_(behaviour ? std::move(behaviour) : AdSimBehaviour::Scripted()) {}

void SimAdNetworkB::Attach(World& world) {
  screen_ = SimAdScreen::Of(world);
  ServiceTickSystem::AttachTo(world, shared_from_this());
}

void SimAdNetworkB::Tick(World& world) { schedule_.Tick(world); }

void SimAdNetworkB::Initialize(std::function<void()> done) {
  std::weak_ptr<SimAdNetworkB> weak = weak_from_this();
  schedule_.After(0.1, [weak, done = std::move(done)] {
    auto self = weak.lock();
    if (!self) return;
    self->initialized_ = true;
    if (done) done();
  });
}

void SimAdNetworkB::Load(AdFormat format, const std::string& unit, const AdRequest& /*request*/, LoadDone done) {
  ++load_requests_[unit];
  std::weak_ptr<SimAdNetworkB> weak = weak_from_this();
  // Readiness is judged at the call: a load made before Initialize has finished fails even if the
  // start completes before the failure is delivered. An empty unit id is the error reported when
  // both apply.
  if (unit.empty() || !initialized_) {
    const std::string error = unit.empty() ? "Invalid ad unit id." : "The SDK is not initialised.";
    schedule_.After(0, [done = std::move(done), error] {
      if (done) done(nullptr, error);
    });
    return;
  }
  SimUnitScript answer = behaviour_->Answer(unit);
  // The request stays counted in load_requests_ although done is dropped.
  if (answer.never_answers) return;
  schedule_.After(answer.load_delay, [weak, format, unit, answer, done = std::move(done)] {
    if (!done) return;
    if (!answer.fill) {
      done(nullptr, answer.error);
      return;
    }
    // A filled ad goes with an empty error string; the failures above pass a null ad with their
    // text.
    done(std::make_shared<SimFullScreenAdB>(weak, format, unit, answer), std::string());
  });
}

int SimAdNetworkB::LoadRequests(const std::string& unit) const {
  auto it = load_requests_.find(unit);
  return it == load_requests_.end() ? 0 : it->second;
}

std::shared_ptr<UnitBannerView> SimAdNetworkB::CreateBannerView(const std::string& unit) {
  return std::make_shared<SimBannerViewB>(weak_from_this(), unit);
}

}  // namespace tw
