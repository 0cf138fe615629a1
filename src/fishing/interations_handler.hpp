#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class ControlButton;
class Node;

/// Sits on the player and watches the boat's three zones: while the player stands in one whose condition holds, it
/// shows the zone's indicator and offers the action button or the feeding belt, and remembers the zone whose
/// action the button starts. The offer follows the inventory every physics step while the launcher is idle.
class InterationsHandler : public Component {
 public:
  static constexpr std::string_view kFishingTrigger = "Fishing Trigger";
  static constexpr std::string_view kScalingTrigger = "Scaling Trigger";
  static constexpr std::string_view kFeedingTrigger = "Feeding Trigger";

  void OnStart() override;
  void OnContactBegin(const Contact2D& contact) override;
  void OnContactStay(const Contact2D& contact) override;
  void OnContactEnd(const Contact2D& contact) override;
  std::string_view TypeName() const override { return "InterationsHandler"; }

  Handle<Node> fishingIndicator;
  Handle<Node> scalingIndicator;
  Handle<Node> feedingIndicator;
  Handle<ControlButton> controlButton;
  Handle<HookLauncherPort> hookLauncher;
  /// The zone whose action the button would start; empty for none.
  std::optional<std::string> lastInteraction;

 private:
  void Enter(const Node& zone);
  void Offer(const Handle<Node>& indicator, bool show, bool belt);
};

}  // namespace tw
