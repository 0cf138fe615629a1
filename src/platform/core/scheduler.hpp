#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"

namespace tw {

class Component;
class World;

/// The routines and delayed calls of one world, each owned by a component. Routines resume in the order they were
/// started; delayed calls run in due order, then in the order they were asked for. Both die with their owner, and
/// every entry is also listed under its owner, so what a destroy costs is what that owner had scheduled.
class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Routines.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Component& owner);
  bool IsRoutineRunning(RoutineHandle handle) const;
  /// Resumes the routines that are due: in a physics step only those waiting for one, otherwise all the others.
  /// Routines started during the pass wait for the next one.
  void RunRoutines(bool physics_step_only);

  // Delayed calls, in game time.
  void Invoke(Component& owner, std::string name, double delay, std::function<void()> fn);
  /// Cancels the owner's pending calls of `name`, or all of them.
  void CancelInvoke(const Component& owner, std::string_view name, bool all);
  bool IsInvoking(const Component& owner, std::string_view name, bool all) const;
  /// Runs every call due by now; calls asked for meanwhile wait for the next frame.
  void RunInvokes();

  /// Stops the owner's routines and drops its delayed calls: its destroy takes effect.
  void Forget(const Component& owner);

 private:
  struct RoutineEntry {
    std::uint64_t id;  // 0 once finished or stopped; the pass drops it
    Handle<Component> owner;
    const Component* owner_key;  // alive while the entry is listed: the owner's destroy forgets it first
    Routine::CoHandle co;        // empty while the routine runs
  };
  using CallKey = std::pair<double, std::uint64_t>;  // due, then the order asked for
  struct DelayedCall {
    Handle<Component> owner;
    const Component* owner_key;  // as for routines
    std::string name;
    std::function<void()> fn;
  };

  bool IsDue(const RoutineEntry& e, bool physics_step_only) const;
  void Resume(std::uint64_t id, Routine::CoHandle co);
  /// Takes a finished or stopped routine out of the listings (its frame is the caller's business).
  void Retire(RoutineEntry& e);
  void DropCall(std::map<CallKey, DelayedCall>::iterator it);
  void Compact();

  World& world_;
  std::vector<RoutineEntry> routines_;
  std::unordered_map<std::uint64_t, std::size_t> routine_slot_;  // id -> index in routines_
  std::unordered_map<const Component*, std::vector<std::uint64_t>> routines_of_;
  std::uint64_t next_routine_id_ = 0;

  std::map<CallKey, DelayedCall> calls_;
  std::unordered_map<const Component*, std::vector<CallKey>> calls_of_;
  std::uint64_t next_call_ = 0;
};

}  // namespace tw
