#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tw {

class World;

/// What a suspended routine waits for before it may resume.
struct RoutineWait {
  enum class Kind { None, Frame, PhysicsStep, GameSeconds, RealSeconds, Until };
  Kind kind = Kind::None;
  double until = 0;  // game or real time at which a seconds wait ends
  std::function<bool()> predicate;
  std::uint64_t frame = 0;  // frame in which the wait began: a frame wait resumes in a later one
  std::uint64_t physics_step = 0;
};

/// A C++20 coroutine run by the world, owned by a component:
///   tw::Routine Blink() { co_await tw::WaitSeconds(0.5); ... }
///   StartRoutine(Blink());
/// It starts at once and runs up to its first wait; it is stopped, never resumed, when its component's node is
/// deactivated or destroyed, or when it is stopped by handle.
class Routine {
 public:
  struct promise_type {
    World* world = nullptr;
    RoutineWait wait;
    bool done = false;
    std::string error;  // what a throw out of the body said; the runner logs it with the owner's name

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using CoHandle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(CoHandle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Hands the coroutine over to its runner.
  CoHandle Release() {
    CoHandle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  CoHandle handle_;
};

/// Identifies a running routine, to stop it or ask whether it still runs.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
template <RoutineWait::Kind K>
struct SimpleWait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame's routine phase.
struct NextFrame : detail::SimpleWait<RoutineWait::Kind::Frame> {};
/// Resumes after the next physics step (never while the time scale is 0).
struct NextPhysicsStep : detail::SimpleWait<RoutineWait::Kind::PhysicsStep> {};
/// Waits seconds of game time, which stands still at time scale 0.
struct WaitSeconds : detail::SimpleWait<RoutineWait::Kind::GameSeconds> {
  explicit WaitSeconds(double s) { seconds = s; }
};
/// Waits seconds of real time, which runs on while the game is paused.
struct WaitRealSeconds : detail::SimpleWait<RoutineWait::Kind::RealSeconds> {
  explicit WaitRealSeconds(double s) { seconds = s; }
};
/// Resumes in the first routine phase (from the next frame on) in which `predicate` holds.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::CoHandle h) const;
  void await_resume() const noexcept {}
};

}  // namespace tw
