#include "services/facebook_manager.hpp"

#include <optional>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"
#include "platform/core/world_system.hpp"

namespace tw {
namespace {

constexpr const char* kInitFailed = "Failed to Initialize the Facebook SDK";

// The time scale in force when the platform covered the game, until it uncovers it. Kept by the world, so it
// goes with the run it belongs to.
struct CoveredTimeScale final : WorldSystem {
  std::optional<float> scale;
};

}  // namespace

void FacebookManager::OnCreate() {
  const auto sdk = GetWorld().Services().Get<SocialLogin>();
  if (!sdk) {
    // A device without the platform: the game runs on without it.
    Log::Error(kInitFailed);
    return;
  }
  if (sdk->IsInitialized()) {
    sdk->ActivateApp();
    return;
  }
  World* world = &GetWorld();
  sdk->Init(
      *world, [world] { InitCallback(*world); }, [world](bool shown) { OnHideGame(*world, shown); });
}

void FacebookManager::FacebookLogin() {
  const auto sdk = GetWorld().Services().Get<SocialLogin>();
  if (!sdk) return;
  World* world = &GetWorld();
  sdk->LogInWithReadPermissions(*world, {kPublicProfile, kEmail},
                                [world](const SocialLoginResult& result) { AuthCallback(*world, result); });
}

void FacebookManager::InitCallback(World& world) {
  const auto sdk = world.Services().Get<SocialLogin>();
  if (sdk && sdk->IsInitialized()) {
    sdk->ActivateApp();
    Log::Info("Facebook SDK Initialized Successfully");
  } else {
    Log::Error(kInitFailed);
  }
}

void FacebookManager::OnHideGame(World& world, bool isGameShown) {
  auto& covered = world.EnsureSystem<CoveredTimeScale>();
  if (!isGameShown) {
    // Only the first cover of a run of covers remembers: the second would remember the 0 the first set.
    if (!covered.scale) covered.scale = world.TimeScale();
    world.SetTimeScale(0);
  } else {
    world.SetTimeScale(covered.scale.value_or(1));
    covered.scale.reset();
  }
}

void FacebookManager::AuthCallback(World& world, const SocialLoginResult&) {
  const auto sdk = world.Services().Get<SocialLogin>();
  if (sdk && sdk->IsLoggedIn()) {
    Log::Info("User logged in successfully. UserID: " + sdk->CurrentUserId().value_or(""));
  } else {
    Log::Info("User cancelled login");
  }
}

}  // namespace tw
