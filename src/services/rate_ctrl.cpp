#include "services/rate_ctrl.hpp"

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/prefs/prefs_of.hpp"
#include "platform/services/url_opener.hpp"

namespace tw {
namespace {

// Filled by the platform's answer, which may come after the routine that asked has been stopped.
struct InfoAnswer {
  bool done = false;
  ReviewError error = ReviewError::None;
  std::shared_ptr<const ReviewInfo> info;
};

struct LaunchAnswer {
  bool done = false;
  ReviewError error = ReviewError::None;
};

}  // namespace

void RateCtrl::OnCreate() {
  GetWorld().SurviveSceneLoads(&GetNode());
  instance = Handle<RateCtrl>(this);
}

void RateCtrl::OnStart() {
  _coroutine = StartRoutine(InitReview(false));
  can_open_rating = true;
}

void RateCtrl::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
}

Routine RateCtrl::InitReview(bool force) {
  if (!_reviewManager) _reviewManager = GetWorld().Services().Get<InAppReview>();
  // A device without the review flow answers as one whose request failed.
  if (!_reviewManager) {
    if (force) DirectlyOpen();
    co_return;
  }
  auto answer = std::make_shared<InfoAnswer>();
  _reviewManager->RequestReviewFlow(GetWorld(), [answer](ReviewError error, std::shared_ptr<const ReviewInfo> info) {
    answer->done = true;
    answer->error = error;
    answer->info = std::move(info);
  });
  // Frame by frame: GCC 12 destroys the temporaries of a co_await expression twice, so a predicate that holds
  // the answer must not be built inside one.
  while (!answer->done) co_await NextFrame{};
  if (answer->error == ReviewError::None && answer->info)
    _playReviewInfo = std::move(answer->info);
  else if (force)
    DirectlyOpen();
}

Routine RateCtrl::LaunchReview(std::function<void()> action) {
  if (!_playReviewInfo) {
    if (IsRoutineRunning(_coroutine)) StopRoutine(_coroutine);
    const RoutineHandle forced = StartRoutine(InitReview(true));
    while (IsRoutineRunning(forced)) co_await NextFrame{};
    if (!_playReviewInfo) {
      if (action) action();
      co_return;
    }
  }
  const std::shared_ptr<const ReviewInfo> info = _playReviewInfo;
  auto answer = std::make_shared<LaunchAnswer>();
  _reviewManager->LaunchReviewFlow(GetWorld(), info, [answer](ReviewError error) {
    answer->done = true;
    answer->error = error;
  });
  while (!answer->done) co_await NextFrame{};
  // One piece of information serves one launch.
  _playReviewInfo.reset();
  if (answer->error != ReviewError::None) DirectlyOpen();
  if (action) action();
}

void RateCtrl::RateAndReview(std::function<void()> action) { StartRoutine(LaunchReview(std::move(action))); }

void RateCtrl::DirectlyOpen() {
  const auto opener = GetWorld().Services().Get<UrlOpener>();
  if (!opener) {
    Log::Warning("no link opener on this device: the store page " + store_url + " stays closed");
    return;
  }
  opener->Open(store_url);
}

bool RateCtrl::IsRated(ServiceRegistry& services) { return PrefsOf(services).GetInt(kRatedKey, 0) == 1; }

void RateCtrl::MarkRated(ServiceRegistry& services) { PrefsOf(services).SetInt(kRatedKey, 1); }

}  // namespace tw
