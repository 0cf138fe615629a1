#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "services/analytics_enums.hpp"

namespace tw {

class Button;
class PlayerInventory;
class ScalingSceneManager;

/// The panel that ends a fish: back to the boat, on to the next fish, or back to the scene. Each button first
/// asks for a forced interstitial at its place and does its work when the ad is over.
class ConfirmDoneUI : public Component {
 public:
  /// The name every spawned panel carries; the knife stays still while one exists.
  static constexpr const char* kPanelName = "ConfirmUI(Clone)";

  std::string_view TypeName() const override { return "ConfirmDoneUI"; }

  void Initialize(ScalingSceneManager* manager, PlayerInventory* inventory, const std::string& hub);
  void OnReturnToBoat();
  void OnNextFish();
  void OnBack();
  /// Whether a next fish may be processed: one is still waiting and its dish would find room.
  bool CanProcessNextFish() const;

  Handle<Button> returnToBoatButton;
  Handle<Button> nextFishButton;
  Handle<Button> backButton;
  Handle<ScalingSceneManager> sceneManager;
  Handle<PlayerInventory> playerInventory;
  std::string hubScene;

 private:
  void Press(AddButton place, std::function<void()> then);
  void Close();

  bool pressed = false;
};

}  // namespace tw
