#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

/// The named operations that the animator on this node may call from its clips' events. Each belongs to a
/// component; one whose component is gone is skipped.
class AnimationEventRegistry : public Component {
 public:
  void Register(std::string name, Component& owner, std::function<void()> operation);
  /// Runs every operation registered as `name` whose component is still there (a failure is logged, the rest
  /// still run). False when no operation was ever registered under `name`: an authoring slip worth a warning,
  /// whereas an event whose components are gone is simply dropped.
  bool Fire(std::string_view name);
  std::string_view TypeName() const override { return "AnimationEventRegistry"; }

 private:
  struct Entry {
    std::string name;
    Handle<Component> owner;
    std::function<void()> operation;
  };
  std::vector<Entry> entries_;
  std::set<std::string, std::less<>> known_;
};

/// Registers `operation` of `owner` under `name` with the registry on the owner's node, adding it when missing.
/// Call it when the component is created: `RegisterAnimationEvent(*this, "ChangeFishBurn", [this] { ... });`.
void RegisterAnimationEvent(Component& owner, std::string name, std::function<void()> operation);

}  // namespace tw
