#pragma once

#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// An empty placeholder for an ambience that would follow the hook above and under the water; not placed.
class OceanAmbientSound : public Component {
 public:
  std::string_view TypeName() const override { return "OceanAmbientSound"; }

  void FindHookLauncher() {}
  void playUnderwater() {}
  void playAbovewater() {}

  Handle<HookLauncherPort> HookLauncher;
};

}  // namespace tw
