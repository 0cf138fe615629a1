#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/services/in_app_review.hpp"
#include "platform/services/service_tick.hpp"
#include "platform/services/sim/sim_schedule.hpp"

namespace tw {

/// The in-app review simulated: information requests that succeed or fail as scripted, and launches that either
/// fail at once or put a review dialog on screen until the player closes it or its time is up. Launches may
/// overlap: the dialog stays while any of them runs, and each gets its own answer. Every answer arrives through
/// the world's main-thread queue after its delay in real time.
class SimInAppReview final : public InAppReview,
                             public ServiceTicker,
                             public std::enable_shared_from_this<SimInAppReview> {
 public:
  struct Script {
    ReviewError request_error = ReviewError::None;
    double request_delay = 0.3;
    /// A launch that fails answers after `request_delay` and shows nothing.
    ReviewError launch_error = ReviewError::None;
    /// How long the dialog of a launch stays up when nobody closes it.
    double dialog_seconds = 4;
  };

  SimInAppReview() = default;
  explicit SimInAppReview(Script script) : script_(script) {}

  void Attach(World& world);
  void Tick(World& world) override { schedule_.Tick(world); }

  void RequestReviewFlow(World& world, InfoDone done) override;
  void LaunchReviewFlow(World& world, std::shared_ptr<const ReviewInfo> info, LaunchDone done) override;

  /// Whether the review dialog is on screen.
  bool DialogShowing() const { return !running_.empty(); }
  /// The player closes the dialog: every launch on screen ends. False when none is showing.
  bool CloseDialog();

  Script& GetScript() { return script_; }
  int Requests() const { return requests_; }
  int Launches() const { return launches_; }

 private:
  struct Running {
    std::uint64_t id;
    LaunchDone done;
  };

  void Finish(std::uint64_t id);

  Script script_;
  SimSchedule schedule_;
  std::vector<Running> running_;
  std::uint64_t last_id_ = 0;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace tw
