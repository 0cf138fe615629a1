#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/event.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class FishItem;
class InterationsHandler;

/// The player on the boat: walks between two bounds while the launcher is idle and starts the hub's three
/// actions: fishing (launch the hook, or swim out with the dive hook), processing (the processing scene) and
/// feeding (a dish to the current customer). A hub-only singleton, cleared when destroyed.
class PlayerMovement : public Component {
 public:
  static PlayerMovement* Instance() { return instance.Get(); }

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "PlayerMovement"; }

  bool IsWalking() const { return WalkDirection != 0; }
  void InteractionButton();
  void BeginFishing();
  void BeginScaling();
  /// Feeds the current customer when one waits and no feeding runs; only then runs `action`.
  void BeginFeeding(const std::shared_ptr<FishItem>& item, std::function<void()> action);
  void setMoveDirection(float speed) { moveDirection = speed; }

  bool Is_swiming() const { return is_swiming; }
  bool Is_feeding() const { return is_feeding; }
  void SetIs_feeding(bool value) { is_feeding = value; }

  float playerSpeed = 4;
  Handle<InterationsHandler> interactionsHandler;
  /// The processing scene, loaded by its name.
  std::string scalingScene;
  float leftBound = -10;
  float rightBound = 10;
  /// +1 while walking towards negative x, -1 towards positive x, 0 standing; kept while the walker is frozen.
  int WalkDirection = 0;
  Handle<HookLauncherPort> HookLauncher;
  float walkIntervalSpeed = 0.5f;
  float walkTimer = 0;
  Event<> FeedingCustomer;
  Event<> Swimming;
  float moveDirection = 0;
  bool is_swiming = false;
  bool is_feeding = false;

  /// The dive hook's swim-out, in seconds of real time.
  static constexpr float kSwimOutSeconds = 1;

 private:
  static inline Handle<PlayerMovement> instance;
};

}  // namespace tw
