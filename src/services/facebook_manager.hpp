#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/services/social_login.hpp"

namespace tw {

/// Starts the social-login platform when created and reports the app's activation to it; offers a login with
/// read permissions. It lives in the loading scene and goes with it, while the platform keeps its handlers for the
/// whole run: so the handlers are static and reach only the world's platform, the log and the world's time scale.
/// The platform is a service of the world, so the world outlives the handlers it keeps.
class FacebookManager : public Component {
 public:
  static constexpr const char* kPublicProfile = "public_profile";
  static constexpr const char* kEmail = "email";

  void OnCreate() override;
  std::string_view TypeName() const override { return "FacebookManager"; }

  /// Asks the platform to log in with "public_profile" and "email"; the answer goes to AuthCallback.
  void FacebookLogin();

  static void InitCallback(World& world);
  /// The platform covers (false) or uncovers (true) the game. Covering stops game time; uncovering gives back
  /// the time scale that was in force, so a game paused under a popup stays paused.
  static void OnHideGame(World& world, bool isGameShown);
  static void AuthCallback(World& world, const SocialLoginResult& result);
};

}  // namespace tw
