/*
 * Stamps on a coroutine's promise what it waits for and manages the ownership of its frame. The
 * scheduler later compares each stamp with the clock to decide whether to resume. The waits read
 * that clock through the promise's world pointer, so it must be set before the first resume.
 */
#include "platform/core/routine.hpp"

#include <exception>
#include <string>

#include "platform/core/world.hpp"

namespace tw {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown failure";
  }
  done = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {
template <RoutineWait::Kind K>
void SimpleWait<K>::await_suspend(Routine::CoHandle h) const {
  // The frame is stamped for a seconds wait too, so even WaitSeconds(0) lasts until a later frame.
  // At game time 2.0, WaitSeconds(0.5) sets until to 2.5.
  auto& p = h.promise();
  const Time& t = p.world->GetTime();
  p.wait = {};
  p.wait.kind = K;
  p.wait.frame = t.frame;
  p.wait.physics_step = t.physics_steps;
  if constexpr (K == RoutineWait::Kind::GameSeconds) p.wait.until = t.time + seconds;
  if constexpr (K == RoutineWait::Kind::RealSeconds) p.wait.until = t.real_time + seconds;
}
template struct SimpleWait<RoutineWait::Kind::Frame>;
template struct SimpleWait<RoutineWait::Kind::PhysicsStep>;
template struct SimpleWait<RoutineWait::Kind::GameSeconds>;
template struct SimpleWait<RoutineWait::Kind::RealSeconds>;
}  // namespace detail

void WaitUntil::await_suspend(Routine::CoHandle h) const {
  auto& p = h.promise();
  p.wait = {};
  p.wait.kind = RoutineWait::Kind::Until;
  p.wait.frame = p.world->GetTime().frame;
  p.wait.predicate = predicate;
}

}  // namespace tw
