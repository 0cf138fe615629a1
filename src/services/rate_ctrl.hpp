#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/services/in_app_review.hpp"

namespace tw {

class ServiceRegistry;

/// The run's controller of the in-app review: asks for the review information before the first frame, so that a
/// launch rarely waits, launches the review flow, and opens the game's store page when the flow cannot be used.
/// It also says whether the rating prompt may still be offered in this run. It lives in the loading scene and
/// survives every scene load, so a run has exactly one and the prompt is armed once per run.
class RateCtrl : public Component {
 public:
  /// The stored flag: 1 once the player has submitted the rating prompt.
  static constexpr const char* kRatedKey = "Rated";

  /// The controller of the run, or nullptr (a hub run without the loading scene has none).
  static RateCtrl* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "RateCtrl"; }

  bool Can_open_rating() const { return can_open_rating; }
  void Can_open_rating(bool value) { can_open_rating = value; }

  /// The review flow, then `action`: the information is asked for again (with the store page as the fallback)
  /// when none is kept, and the store page opens when the flow reports an error. `action` runs once in every case.
  /// A routine of this controller, which it must run.
  Routine LaunchReview(std::function<void()> action);
  /// Runs LaunchReview with `action` on this controller.
  void RateAndReview(std::function<void()> action);
  /// Opens the store page.
  void DirectlyOpen();

  static bool IsRated(ServiceRegistry& services);
  static void MarkRated(ServiceRegistry& services);

  /// The store page of the game, authored.
  std::string store_url;

 private:
  static inline Handle<RateCtrl> instance;

  /// Asks for review information and keeps it; when none comes and `force` is set, opens the store page.
  Routine InitReview(bool force);

  std::shared_ptr<InAppReview> _reviewManager;
  // Shared: a running launch keeps the information it was given when the controller drops its own copy.
  std::shared_ptr<const ReviewInfo> _playReviewInfo;
  RoutineHandle _coroutine;
  bool can_open_rating = false;
};

}  // namespace tw
