#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace tw {

class PlayerInventory;
class PlayerStats;

/// The hub's HUD: the money counter, the caught-fish and dish counters against the bag's capacity, the popup
/// buttons and the exit button. Hidden until play starts; while the hook is out it stays up with its buttons
/// unusable and the fishing instructions shown. Each popup button asks for a forced ad at its own place first and
/// opens its popup in the continuation.
class InGameButton : public Component {
 public:
  std::string_view TypeName() const override { return "InGameButton"; }

  void OnStart() override;
  void OnFrame() override;

  void EnableMenu();
  void EnableButtons();
  void DisableUI();
  void EnableFishingButton();
  void DisableFishingButton();

  void OnCollectionButton();
  void OnShopButtonPress();
  void OnMapButton();
  void OnSettingButton();
  void OnExitButtonPress();
  /// Opens the ad-free offer. There is no forced ad in front of it: the offer is itself a way to be rid of them.
  void OnNoAdsButton();

  Handle<Button> shopButton;
  Handle<Button> collectionButton;
  Handle<Button> mapButton;
  Handle<Button> pauseButton;
  /// Opens the ad-free offer; usable and unusable together with the four popup buttons.
  Handle<Button> noAdsButton;
  Handle<Text> moneyText;
  Handle<Text> fishText;
  Handle<Text> scaledText;
  Handle<Node> instructions;
  Handle<PlayerInventory> playerInventory;
  Handle<PlayerStats> playerStats;

 private:
  void SetButtonsUsable(bool usable);
};

}  // namespace tw
