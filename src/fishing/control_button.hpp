#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fishing/hook_launcher_port.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/tween/tween_handle.hpp"
#include "platform/ui/rect_transform.hpp"

namespace tw {

class ItemUITray;
class Joystick;
class Node;
class PlayerMovement;

/// The hub's control panel: routes the stick to the boat while the launcher is idle and to the hook while it is
/// firing, shows the single action button that starts fishing or processing, and slides the feeding belt in and
/// out with one item per dish, front first.
class ControlButton : public Component {
 public:
  static constexpr float kBeltShownX = 200;
  static constexpr float kBeltHiddenX = 1000;
  static constexpr float kBeltY = 200;
  static constexpr float kBeltSlideSeconds = 0.5f;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  std::string_view TypeName() const override { return "ControlButton"; }

  void SetActiveInteractionButton(bool active);
  void SetActiveBelt(bool active);
  void InteractionButton();

  Handle<PlayerMovement> playerMovement;
  Handle<HookLauncherPort> hookLauncher;
  bool isPressed = false;
  Handle<Node> interactionButton;
  Handle<Joystick> joystick;
  Handle<RectTransform> rect_belt;
  /// Template name of one belt item.
  std::string item_ui_tray;
  std::vector<Handle<ItemUITray>> list_item_ui_tray;
  Handle<Node> trs_strip;
  /// Distance between the anchored x of two neighbouring belt items.
  float item_spacing = 0;
  /// How many items the belt's strip shows (0: as many as there are dishes). A dish queued past them moves up into
  /// the first place a served dish left, so a bag larger than the belt can still be served in one visit.
  int belt_places = 0;
  bool is_active_belt = false;
  TweenHandle tween_belt;

 private:
  void BuildBeltItems();
  void MoveDishesIntoFreePlaces();
};

}  // namespace tw
