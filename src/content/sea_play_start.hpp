#pragma once

#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/handle.hpp"

namespace tw::content {

/// Play as the hub starts: the launcher goes from `Inactive` to `Idle` before the first frame, where the title
/// overlay's Play would send it. The hub places it while no title overlay is there to do so.
class SeaPlayStart : public Component {
 public:
  void OnStart() override {
    HookLauncherPort* launcher = hookLauncher.Get();
    if (launcher && launcher->launcherState() == HookLauncherState::Inactive)
      launcher->setLauncherState(HookLauncherState::Idle);
  }
  std::string_view TypeName() const override { return "SeaPlayStart"; }

  Handle<HookLauncherPort> hookLauncher;
};

}  // namespace tw::content
