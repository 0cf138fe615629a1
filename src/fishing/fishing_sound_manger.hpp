#pragma once

#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// A reel and retract sound hook on the launcher's state changes whose handlers play nothing yet; it is built but
/// not placed in the hub.
class FishingSoundManger : public Component {
 public:
  void OnStart() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "FishingSoundManger"; }

  void PlayReelIn() {}
  void stopSounds() {}
  void PlayRetractSound() {}

  Handle<HookLauncherPort> hookLauncher;
};

}  // namespace tw
