#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/service_tick.hpp"
#include "platform/services/sim/sim_schedule.hpp"
#include "platform/services/social_login.hpp"

namespace tw {

/// The social-login platform simulated: a start that succeeds or fails, a login the player accepts as a given
/// user or cancels, and the platform covering the game (RaiseHideGame). Every answer arrives through the world's
/// main-thread queue after its delay in real time, so the service must be attached to a world (Init and login
/// attach it to the world they are given).
class SimSocialLogin final : public SocialLogin,
                             public ServiceTicker,
                             public std::enable_shared_from_this<SimSocialLogin> {
 public:
  struct Script {
    bool init_succeeds = true;
    double init_delay = 0.1;
    /// The player's answer to a login: logged in as this user, or cancelled when empty.
    std::optional<std::string> login_user = "sim-user";
    double login_delay = 0.5;
  };

  SimSocialLogin() = default;
  explicit SimSocialLogin(Script script) : script_(std::move(script)) {}

  void Attach(World& world);
  void Tick(World& world) override { schedule_.Tick(world); }

  bool IsInitialized() const override { return initialized_; }
  void Init(World& world, InitDone done, HideGame hide_game) override;
  void ActivateApp() override { ++activations_; }
  void LogInWithReadPermissions(World& world, std::vector<std::string> permissions, LoginDone done) override;
  bool IsLoggedIn() const override { return user_.has_value(); }
  std::optional<std::string> CurrentUserId() const override { return user_; }

  /// The platform covers (false) or uncovers (true) the game: the hide-game handler given at the start runs on
  /// the main loop of `world` in the next frame. Nothing happens before a start.
  void RaiseHideGame(World& world, bool is_game_shown);

  Script& GetScript() { return script_; }
  int InitCalls() const { return init_calls_; }
  int Activations() const { return activations_; }
  /// The read permissions of every login asked for, in order.
  const std::vector<std::vector<std::string>>& LoginRequests() const { return login_requests_; }

 private:
  Script script_;
  SimSchedule schedule_;
  HideGame hide_game_;
  bool initialized_ = false;
  int init_calls_ = 0;
  int activations_ = 0;
  std::optional<std::string> user_;
  std::vector<std::vector<std::string>> login_requests_;
};

}  // namespace tw
