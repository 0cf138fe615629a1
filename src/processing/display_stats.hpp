#pragma once

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace tw {

class PlayerInventory;
class ScalingSceneManager;
class Text;

/// The processing scene's counters: value scraped of the most the fish can give, caught fish still waiting,
/// dishes ready.
class DisplayStats : public Component {
 public:
  std::string_view TypeName() const override { return "DisplayStats"; }
  void OnStart() override;
  void OnFrame() override;

  Handle<ScalingSceneManager> sceneManager;
  Handle<Text> totalScalesText;
  Handle<Text> numScaledFishText;
  Handle<Text> numMeatText;
  Handle<PlayerInventory> playerInventory;
};

}  // namespace tw
