#pragma once

#include <functional>
#include <memory>

namespace tw {

class World;

/// Why the platform's in-app review could not be used.
enum class ReviewError {
  None,
  /// The device could not reach the store.
  Network,
  /// The store has no review to offer on this device (no account, an old store app, the quota is used up).
  Unavailable,
  /// The information given to a launch was not one the platform issued.
  InvalidRequest,
};

/// What the platform issued for one launch of its review flow. Opaque to the game, which only keeps it and hands
/// it back; shared, since a launch may still hold it after the game has dropped its own copy.
struct ReviewInfo {
  virtual ~ReviewInfo() = default;
};

/// The platform's in-app review: the game first asks for review information, then launches the flow with it, in
/// which the player may rate the game without leaving it. The platform never says whether the player rated, only
/// whether the flow could run. Both answers run on the world's main loop, in a later frame than the call.
class InAppReview {
 public:
  using InfoDone = std::function<void(ReviewError, std::shared_ptr<const ReviewInfo>)>;
  using LaunchDone = std::function<void(ReviewError)>;

  virtual ~InAppReview() = default;

  /// Asks for review information; `done` gets it, or an error and none.
  virtual void RequestReviewFlow(World& world, InfoDone done) = 0;
  /// Runs the flow with `info`; `done` runs once the flow has closed. Launches may overlap.
  virtual void LaunchReviewFlow(World& world, std::shared_ptr<const ReviewInfo> info, LaunchDone done) = 0;
};

}  // namespace tw
