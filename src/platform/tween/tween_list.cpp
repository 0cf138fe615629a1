#include "platform/tween/tween_list.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/prefetch.hpp"

namespace tw {
namespace {

// Frame deltas are floats summed in doubles: a leftover below a microsecond still counts as the end, so a tween
// of a whole number of frames ends on its last frame and not one later.
constexpr double kTimeEpsilon = 1e-6;

// Runs one callback of a tween, logging what it throws; false when it threw.
template <class Fn>
bool Guarded(const char* what, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed");
  }
  return false;
}

// Calls a stored callback from a local, so the callback may replace itself (through its handle) while it runs.
bool Call(const char* what, std::function<void()>& slot) {
  if (!slot) return true;
  std::function<void()> fn = std::move(slot);
  slot = nullptr;
  bool ok = Guarded(what, fn);
  if (!slot) slot = std::move(fn);
  return ok;
}

bool OwnerAlive(const TweenRecord& r) { return !r.owner.HasOwner() || r.owner.Target(); }

TweenRecord* FindIn(const std::vector<std::unique_ptr<TweenRecord>>& list, std::uint64_t id) {
  auto it = std::lower_bound(list.begin(), list.end(), id, [](const auto& r, std::uint64_t v) { return r->id < v; });
  return it != list.end() && (*it)->id == id ? it->get() : nullptr;
}

}  // namespace

TweenRecord& TweenList::Add(const TweenOwner& owner, double duration, std::unique_ptr<TweenTrack> track,
                            std::uint64_t frame) {
  auto r = std::make_unique<TweenRecord>();
  r->id = next_id_++;
  r->created_frame = frame;
  r->owner = owner;
  r->track = std::move(track);
  r->duration = std::max(duration, 0.0);
  pending_.push_back(std::move(r));
  return *pending_.back();
}

TweenRecord* TweenList::Find(std::uint64_t id) {
  if (TweenRecord* r = FindIn(active_, id)) return r;
  return FindIn(pending_, id);
}

const TweenRecord* TweenList::Find(std::uint64_t id) const {
  if (const TweenRecord* r = FindIn(active_, id)) return r;
  return FindIn(pending_, id);
}

bool TweenList::IsActive(const TweenRecord& r) { return r.alive && OwnerAlive(r); }

void TweenList::Kill(TweenRecord& r, bool complete) {
  if (!r.alive) return;
  if (complete && OwnerAlive(r)) {
    Finish(r);
    return;
  }
  r.alive = false;
}

void TweenList::Step(const Time& time) {
  for (auto& r : pending_) active_.push_back(std::move(r));
  pending_.clear();

  // Tweens made during this loop go to pending_, so the loop sees a fixed list and they start next frame.
  const std::size_t count = active_.size();
  // Records live apart on the heap: ask for the next ones early, so a few thousand fades do not wait in turn.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + kAhead < count) Prefetch(active_[i + kAhead].get());
    TweenRecord& r = *active_[i];
    if (!r.alive) continue;
    if (!OwnerAlive(r)) {
      r.alive = false;
      continue;
    }
    // A tween made during this frame has had no time yet: it first moves in the next one.
    if (r.created_frame >= time.frame) continue;
    // An owner whose destroy is pending gets no more callbacks; the end of the frame kills the tween.
    if (Node* n = r.owner.OwnerNode().Get(); n && n->IsDestroyRequested()) continue;
    const double dt = r.real_time ? time.unscaled_delta : time.delta;
    if (dt <= 0) continue;
    Advance(r, dt);
  }
  std::erase_if(active_, [](const auto& r) { return !r->alive; });
}

void TweenList::Advance(TweenRecord& r, double dt) {
  if (r.delay_left > 0) {
    r.delay_left -= dt;
    if (r.delay_left > kTimeEpsilon) return;
    dt = std::max(-r.delay_left, 0.0);
    r.delay_left = 0;
  }
  if (!r.started && !Begin(r)) return;
  r.elapsed += dt;
  const bool done = r.elapsed >= r.duration - kTimeEpsilon;
  const float t = done ? 1.0f : static_cast<float>(r.elapsed / r.duration);
  if (!ApplyAndUpdate(r, t) || !r.alive || !done) return;
  r.alive = false;
  Call("tween completion", r.on_complete);
}

bool TweenList::Begin(TweenRecord& r) {
  r.started = true;
  if (r.track && !Guarded("tween start", [&] { r.track->Begin(); })) {
    r.alive = false;
    return false;
  }
  return true;
}

// A throwing setter or update ends its tween (logged once) rather than failing again every frame.
bool TweenList::ApplyAndUpdate(TweenRecord& r, float t) {
  if (r.track && !Guarded("tween update", [&] { r.track->Apply(t, r.ease); })) {
    r.alive = false;
    return false;
  }
  if (!r.alive) return true;  // the setter killed its own tween
  if (!Call("tween update", r.on_update)) {
    r.alive = false;
    return false;
  }
  return true;
}

void TweenList::Finish(TweenRecord& r) {
  // Marked ended first: a callback below that kills or completes this tween again does nothing.
  r.alive = false;
  if (!r.started) {
    r.started = true;
    if (r.track && !Guarded("tween start", [&] { r.track->Begin(); })) return;
  }
  if (r.track && !Guarded("tween update", [&] { r.track->Apply(1.0f, r.ease); })) return;
  if (!Call("tween update", r.on_update)) return;
  Call("tween completion", r.on_complete);
}

template <class Fn>
void TweenList::ForEach(Fn&& fn) const {
  for (auto& r : active_) fn(*r);
  for (auto& r : pending_) fn(*r);
}

int TweenList::KillOwned(const TweenOwner& owner, bool complete) {
  if (!owner.HasOwner()) return 0;
  std::vector<std::uint64_t> ids;
  ForEach([&](const TweenRecord& r) {
    if (IsActive(r) && r.owner.HasOwner() && r.owner.Target().SameAs(owner.Target())) ids.push_back(r.id);
  });
  // By id, since a completion may start new tweens (which grow pending_) while we go.
  int killed = 0;
  for (std::uint64_t id : ids) {
    if (TweenRecord* r = Find(id); r && r->alive) {
      Kill(*r, complete);
      ++killed;
    }
  }
  return killed;
}

int TweenList::CountOwned(const TweenOwner& owner) const {
  if (!owner.HasOwner()) return 0;
  int n = 0;
  ForEach([&](const TweenRecord& r) {
    if (IsActive(r) && r.owner.HasOwner() && r.owner.Target().SameAs(owner.Target())) ++n;
  });
  return n;
}

int TweenList::ActiveCount() const {
  int n = 0;
  ForEach([&](const TweenRecord& r) {
    if (IsActive(r)) ++n;
  });
  return n;
}

}  // namespace tw
