#pragma once

#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// Hooks the splash sounds to the launcher found on its parent or below: a splash when the hook goes out, the
/// pull-out splash when the launcher becomes idle. Its listeners go when it becomes inactive and never come back.
class FishingSoundClips : public Component {
 public:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string_view TypeName() const override { return "FishingSoundClips"; }

  Handle<HookLauncherPort> hookLauncher;

 private:
  void OnFiring();
  void OnIdle();
  void RemoveListeners();
};

}  // namespace tw
