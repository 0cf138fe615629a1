#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class PlayerInventory;
class ScalingSceneManager;

/// The done button: ends the scraping early, or, once cooking has begun, opens the confirm panel again.
class DoneScalingButton : public Component {
 public:
  std::string_view TypeName() const override { return "DoneScalingButton"; }
  void OnStart() override;

  void OnDoneButtonClick();

  std::string confirmUIPrefab = "ConfirmUI";
  Handle<ScalingSceneManager> sceneManager;
  std::string hubScene = "1_Hub World";
  Handle<PlayerInventory> playerInventory;
};

}  // namespace tw
