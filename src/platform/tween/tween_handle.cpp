/*
 * Forwards handle calls to the tween's record: each one locks the weak list, looks the record up
 * by id and runs a small lambda on it. When the list, the record or its owner is gone the lambda
 * is skipped, so setters can still be chained.
 */
#include "platform/tween/tween_handle.hpp"

#include <algorithm>

#include "platform/tween/tween_list.hpp"

namespace tw {
namespace {

// The live record behind a handle, with the list kept alive for the call; nullptr once it has ended.
template <class Fn>
void WithLive(const std::weak_ptr<TweenList>& weak, std::uint64_t id, Fn&& fn) {
  if (id == 0) return;
  std::shared_ptr<TweenList> list = weak.lock();
  if (!list) return;
  // An ended record can still be found until the step erases it, so finding it is not enough.
  if (TweenRecord* r = list->Find(id); r && TweenList::IsActive(*r)) fn(*list, *r);
}

}  // namespace

bool TweenHandle::IsActive() const {
  bool active = false;
  WithLive(list_, id_, [&](TweenList&, TweenRecord&) { active = true; });
  return active;
}

void TweenHandle::Kill(bool complete) const {
  // With `complete` the final update and the completion run inside this call, before it returns.
  WithLive(list_, id_, [&](TweenList& list, TweenRecord& r) { list.Kill(r, complete); });
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  WithLive(list_, id_, [&](TweenList&, TweenRecord& r) { r.ease = ease; });
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  WithLive(list_, id_, [&](TweenList&, TweenRecord& r) {
    // Advance counts delay_left down even on a started tween, so setting it then would freeze the
    // tween midway.
    if (!r.started) r.delay_left = std::max(seconds, 0.0f);
  });
  return *this;
}

TweenHandle TweenHandle::SetRealTime(bool real_time) const {
  WithLive(list_, id_, [&](TweenList&, TweenRecord& r) { r.real_time = real_time; });
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  WithLive(list_, id_, [&](TweenList&, TweenRecord& r) { r.on_complete = std::move(fn); });
  return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
  WithLive(list_, id_, [&](TweenList&, TweenRecord& r) { r.on_update = std::move(fn); });
  return *this;
}

}  // namespace tw
