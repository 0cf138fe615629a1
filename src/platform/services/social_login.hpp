#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class World;

/// What a login ended with. Whether the player is now logged in is asked of the service itself.
struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
};

/// The social-login platform: a start with an init-complete callback and a hide-game callback (the platform
/// covers the game with its own screens and gives it back), app activation, a login asking for read permissions,
/// and the logged-in user of the current access token. Callbacks run on the world's main loop, in a later frame
/// than the call that asked for them.
class SocialLogin {
 public:
  using InitDone = std::function<void()>;
  /// Told whether the game is shown (true) or hidden (false) by the platform.
  using HideGame = std::function<void(bool is_game_shown)>;
  using LoginDone = std::function<void(const SocialLoginResult&)>;

  virtual ~SocialLogin() = default;

  virtual bool IsInitialized() const = 0;
  /// Starts the platform; `done` runs once the start has ended, whether it succeeded or not. The handlers are
  /// kept for the whole run.
  virtual void Init(World& world, InitDone done, HideGame hide_game) = 0;
  /// Reports that the app came to the front.
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(World& world, std::vector<std::string> permissions, LoginDone done) = 0;
  virtual bool IsLoggedIn() const = 0;
  /// The user id of the current access token; none while logged out.
  virtual std::optional<std::string> CurrentUserId() const = 0;
};

}  // namespace tw
