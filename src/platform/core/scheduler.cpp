/*
 * Runs a world's routines and delayed calls, each filed twice: in the list or map that sets the
 * running order, and under its owner. The owner's scheduled_ counts both kinds, so listings and
 * counter must change together. A routine's frame belongs to its entry while it waits and to
 * Resume while it runs, when the entry's co is empty. Retired entries stay in place with id 0
 * until Compact, so indexes hold during a pass.
 */
#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/guarded_call.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

Scheduler::~Scheduler() {
  std::vector<RoutineEntry> left;
  left.swap(routines_);
  for (auto& e : left)
    if (e.co) e.co.destroy();
}

// ---------------------------------------------------------------------------------------------------------------
// Routines

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
  // From here the frame is this function's to free, so the refusal below destroys it before
  // returning an empty handle.
  Routine::CoHandle co = routine.Release();
  if (!co) return {};
  if (owner.IsDestroyRequested() || !owner.GetNode().ActiveInTree()) {
    Log::Warning(std::string("routine not started: ") + std::string(owner.TypeName()) + " on '" +
                 owner.GetNode().Name() + "' is inactive");
    co.destroy();
    return {};
  }
  // Set before the first resume, since the waits read the clock through it. The entry is also
  // listed first, with an empty co, so the routine can be found and stopped during its opening
  // stretch.
  co.promise().world = &world_;
  RoutineHandle handle{++next_routine_id_};
  routine_slot_[handle.id] = routines_.size();
  routines_.push_back({handle.id, Handle<Component>(&owner), &owner, {}});
  routines_of_[&owner].push_back(handle.id);
  ++owner.scheduled_;
  Resume(handle.id, co);
  return handle;
}

// The caller has already emptied the entry's co, so this method alone decides what becomes of the
// frame: freed if the routine was stopped or finished, otherwise put back to wait.
void Scheduler::Resume(std::uint64_t id, Routine::CoHandle co) {
  co.resume();
  // Looked up after the step: the routine may have started others (moving the list) or been stopped.
  auto slot = routine_slot_.find(id);
  if (!co.promise().error.empty()) {
    std::string where = "a routine";
    if (slot != routine_slot_.end())
      if (Component* owner = routines_[slot->second].owner.Get())
        where = "a routine of " + std::string(owner->TypeName()) + " on '" + owner->GetNode().Name() + "'";
    Log::Error(where + " failed: " + co.promise().error);
    co.promise().error.clear();
  }
  if (slot == routine_slot_.end()) {
    co.destroy();
    return;
  }
  RoutineEntry& e = routines_[slot->second];
  if (co.promise().done) {
    Retire(e);
    co.destroy();
    return;
  }
  e.co = co;
}

bool Scheduler::IsDue(const RoutineEntry& e, bool physics_step_only) const {
  const Time& time = world_.GetTime();
  const RoutineWait& w = e.co.promise().wait;
  // A wait stamped at step count 5 is due once the count reaches 6. The world raises the count
  // before this pass, so a wait begun in a step's callbacks ends in that same step.
  if (physics_step_only) return w.kind == RoutineWait::Kind::PhysicsStep && time.physics_steps > w.physics_step;
  if (time.frame <= w.frame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::PhysicsStep: return false;
    case RoutineWait::Kind::GameSeconds: return time.time >= w.until;
    case RoutineWait::Kind::RealSeconds: return time.real_time >= w.until;
    case RoutineWait::Kind::Until: {
      // Stays false when the condition is empty or throws; the routine is then asked again in the
      // next frame.
      bool ready = false;
      // A copy: the condition may stop its own routine, which frees the frame that holds the original.
      std::function<bool()> predicate = w.predicate;
      World::Guard("routine condition", [&] { ready = predicate && predicate(); });
      return ready;
    }
  }
  return false;
}

void Scheduler::RunRoutines(bool physics_step_only) {
  // By index: a step may start routines and so move the list; those wait for the next pass.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    if (routines_[i].id == 0 || !routines_[i].co) continue;
    Component* owner = routines_[i].owner.Get();
    if (!owner || owner->IsDestroyRequested() || !IsDue(routines_[i], physics_step_only)) continue;
    if (routines_[i].id == 0 || !routines_[i].co) continue;  // stopped by its own condition
    Routine::CoHandle co = routines_[i].co;
    routines_[i].co = {};  // running
    Resume(routines_[i].id, co);
  }
  Compact();
}

// Leaves the entry in the vector, as erasing it would shift the indexes that routine_slot_ and a
// running pass rely on.
void Scheduler::Retire(RoutineEntry& e) {
  routine_slot_.erase(e.id);
  if (auto owned = routines_of_.find(e.owner_key); owned != routines_of_.end()) {
    std::erase(owned->second, e.id);
    if (owned->second.empty()) routines_of_.erase(owned);
    --e.owner_key->scheduled_;
  }
  e.id = 0;
}

void Scheduler::Compact() {
  // routine_slot_ holds live ids only, so equal sizes mean nothing was retired. With 5 entries and
  // 3 ids, two entries go and the rest are renumbered 0 to 2 in their old order.
  if (routine_slot_.size() == routines_.size()) return;
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.id == 0; });
  for (std::size_t i = 0; i < routines_.size(); ++i) routine_slot_[routines_[i].id] = i;
}

void Scheduler::StopRoutine(RoutineHandle handle) {
  auto slot = routine_slot_.find(handle.id);
  if (slot == routine_slot_.end()) return;
  RoutineEntry& e = routines_[slot->second];
  // A routine stopping itself is running (no frame held here): Resume frees it when it suspends. The frame goes
  // last, as its locals' destructors may start or stop routines.
  Routine::CoHandle co = e.co;
  e.co = {};
  Retire(e);
  if (co) co.destroy();
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  if (owner.scheduled_ == 0) return;
  auto owned = routines_of_.find(&owner);
  if (owned == routines_of_.end()) return;
  // Works on a copy, because StopRoutine erases ids from this very list and drops the list once it
  // is empty.
  for (std::uint64_t id : std::vector<std::uint64_t>(owned->second)) StopRoutine({id});
}

bool Scheduler::IsRoutineRunning(RoutineHandle handle) const { return routine_slot_.count(handle.id) != 0; }

// ---------------------------------------------------------------------------------------------------------------
// Delayed calls

void Scheduler::Invoke(Component& owner, std::string name, double delay, std::function<void()> fn) {
  // A negative delay counts as 0. Two calls asked for at time 3 with delay 1 share the due time 4,
  // and the rising counter keeps them in order.
  const CallKey key{world_.GetTime().time + std::max(delay, 0.0), ++next_call_};
  calls_.emplace(key, DelayedCall{Handle<Component>(&owner), &owner, std::move(name), std::move(fn)});
  calls_of_[&owner].push_back(key);
  ++owner.scheduled_;
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name, bool all) {
  if (owner.scheduled_ == 0) return;
  auto owned = calls_of_.find(&owner);
  if (owned == calls_of_.end()) return;
  std::erase_if(owned->second, [&](const CallKey& key) {
    // Used unchecked: a key listed under an owner is also in calls_, as both are filled and
    // emptied together.
    auto call = calls_.find(key);
    if (!all && call->second.name != name) return false;
    calls_.erase(call);
    --owner.scheduled_;
    return true;
  });
  if (owned->second.empty()) calls_of_.erase(owned);
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name, bool all) const {
  if (owner.scheduled_ == 0) return false;
  auto owned = calls_of_.find(&owner);
  if (owned == calls_of_.end()) return false;
  return all || std::any_of(owned->second.begin(), owned->second.end(),
                            [&](const CallKey& key) { return calls_.at(key).name == name; });
}

void Scheduler::DropCall(std::map<CallKey, DelayedCall>::iterator call) {
  auto owned = calls_of_.find(call->second.owner_key);
  std::erase(owned->second, call->first);
  if (owned->second.empty()) calls_of_.erase(owned);
  --call->second.owner_key->scheduled_;
  calls_.erase(call);
}

void Scheduler::RunInvokes() {
  const double now = world_.GetTime().time;
  // The due keys are collected before any call runs, so one that invokes itself again with delay 0
  // cannot keep this loop going.
  std::vector<CallKey> due;
  for (auto it = calls_.begin(); it != calls_.end() && it->first.first <= now; ++it) due.push_back(it->first);
  for (const CallKey& key : due) {
    // Looked up again each time: an earlier call of this batch may have cancelled it.
    auto it = calls_.find(key);
    if (it == calls_.end()) continue;
    Handle<Component> owner_handle = it->second.owner;
    // Name and function are moved out and the entry dropped before the call, so the callback may
    // cancel or schedule calls, even under its own name, without destroying the function being
    // run.
    std::string name = std::move(it->second.name);
    std::function<void()> fn = std::move(it->second.fn);
    DropCall(it);
    Component* owner = owner_handle.Get();
    if (!owner || owner->IsDestroyRequested()) continue;
    GuardedCall(*owner, name.c_str(), [&] { fn(); });
  }
}

void Scheduler::Forget(const Component& owner) {
  // Routines go first, so a delayed call asked for by a local's destructor in a freed frame is
  // cancelled as well.
  StopRoutinesOf(owner);
  CancelInvoke(owner, {}, true);
}

}  // namespace tw
