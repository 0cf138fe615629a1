/*
 * Plays a social-login platform from a script: a start or a login attaches the service to the
 * world, schedules an answer and changes the state only when that answer is delivered. A start
 * must have succeeded before a login can.
 */
#include "platform/services/sim/social_login_sim.hpp"

#include "platform/core/world.hpp"

namespace tw {

void SimSocialLogin::Attach(World& world) { ServiceTickSystem::AttachTo(world, shared_from_this()); }

void SimSocialLogin::Init(World& world, InitDone done, HideGame hide_game) {
  Attach(world);
  ++init_calls_;
  hide_game_ = std::move(hide_game);
  std::weak_ptr<SimSocialLogin> weak = weak_from_this();
  schedule_.After(script_.init_delay, [weak, done = std::move(done)] {
    // Success is read from the script on delivery, whereas the delay was fixed at the call. The
    // handler is told no outcome, so callers ask IsInitialized.
    if (auto self = weak.lock()) self->initialized_ = self->script_.init_succeeds;
    if (done) done();
  });
}

void SimSocialLogin::LogInWithReadPermissions(World& world, std::vector<std::string> permissions, LoginDone done) {
  Attach(world);
  login_requests_.push_back(std::move(permissions));
  std::weak_ptr<SimSocialLogin> weak = weak_from_this();
  schedule_.After(script_.login_delay, [weak, done = std::move(done)] {
    SocialLoginResult result;
    if (auto self = weak.lock()) {
      if (!self->initialized_) {
        result.error = "the platform has not started";
      } else if (self->script_.login_user) {
        self->user_ = self->script_.login_user;
      } else {
        result.cancelled = true;
      }
    }
    if (done) done(result);
  });
}

void SimSocialLogin::RaiseHideGame(World& world, bool is_game_shown) {
  if (!hide_game_) return;
  // The handler is copied, so a later Init that replaces it does not affect a notice already
  // posted.
  world.Queue().Post([handler = hide_game_, is_game_shown] { handler(is_game_shown); });
}

}  // namespace tw
