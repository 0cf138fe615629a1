/*
 * Simulates review requests and launches by putting their answers on a schedule that Tick drives.
 * A launch that gets a dialog is kept in the running list under its own id until either its timer
 * or CloseDialog removes it, and whichever comes first gives the answer.
 */
#include "platform/services/sim/in_app_review_sim.hpp"

#include <algorithm>

#include "platform/core/world.hpp"

namespace tw {
namespace {

// Only information this simulator issued opens its dialog, as a platform accepts only its own.
struct SimReviewInfo final : ReviewInfo {};

}  // namespace

void SimInAppReview::Attach(World& world) { ServiceTickSystem::AttachTo(world, shared_from_this()); }

void SimInAppReview::RequestReviewFlow(World& world, InfoDone done) {
  Attach(world);
  ++requests_;
  // Delay and error are taken from the script now, so changing the script later does not alter a
  // request already under way.
  schedule_.After(script_.request_delay, [error = script_.request_error, done = std::move(done)] {
    if (!done) return;
    if (error == ReviewError::None)
      done(ReviewError::None, std::make_shared<const SimReviewInfo>());
    else
      done(error, nullptr);
  });
}

void SimInAppReview::LaunchReviewFlow(World& world, std::shared_ptr<const ReviewInfo> info, LaunchDone done) {
  Attach(world);
  ++launches_;
  ReviewError error = script_.launch_error;
  // Null or foreign information gives a null cast, and InvalidRequest then replaces the scripted
  // launch error.
  if (!dynamic_cast<const SimReviewInfo*>(info.get())) error = ReviewError::InvalidRequest;
  if (error != ReviewError::None) {
    schedule_.After(script_.request_delay, [error, done = std::move(done)] {
      if (done) done(error);
    });
    return;
  }
  const std::uint64_t id = ++last_id_;
  running_.push_back({id, std::move(done)});
  // The schedule belongs to this object, so a strong pointer in its callback would keep the object
  // alive through itself until the timer fired.
  std::weak_ptr<SimInAppReview> weak = weak_from_this();
  schedule_.After(script_.dialog_seconds, [weak, id] {
    if (auto self = weak.lock()) self->Finish(id);
  });
}

bool SimInAppReview::CloseDialog() {
  if (running_.empty()) return false;
  // The list is emptied at once, so DialogShowing is false on return although the answers come
  // later. The timers of these launches stay scheduled and find no entry when they fire.
  std::vector<Running> closing = std::move(running_);
  running_.clear();
  for (Running& launch : closing)
    schedule_.After(0, [done = std::move(launch.done)] {
      if (done) done(ReviewError::None);
    });
  return true;
}

void SimInAppReview::Finish(std::uint64_t id) {
  auto it = std::find_if(running_.begin(), running_.end(), [id](const Running& r) { return r.id == id; });
  // Closed by the player already, and answered then.
  if (it == running_.end()) return;
  // The callback is moved out and the entry erased before the call, because the callback may
  // launch again and change the list.
  LaunchDone done = std::move(it->done);
  running_.erase(it);
  if (done) done(ReviewError::None);
}

}  // namespace tw
