#include "processing/display_stats.hpp"

#include <string>

#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "platform/ui/text.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "state/player_inventory.hpp"

namespace tw {

void DisplayStats::OnStart() {
  playerInventory = Handle<PlayerInventory>(PlayerInventory::Instance());
  sceneManager = Handle<ScalingSceneManager>(GetWorld().FindComponent<ScalingSceneManager>());
}

void DisplayStats::OnFrame() {
  const ScalingSceneManager* scene = sceneManager.Get();
  if (Text* text = totalScalesText.Get(); text && scene)
    text->text = FormatTwoDigits(scene->GetTotalValue()) + "/" + FormatTwoDigits(scene->GetNumOfScales());
  // The fish on the board is still in the bag until its dish is written back, so it is not counted as waiting.
  if (Text* text = numScaledFishText.Get(); text && scene) text->text = std::to_string(scene->WaitingCaughtFish());
  if (Text* text = numMeatText.Get(); text && playerInventory)
    text->text = std::to_string(playerInventory.Get()->GetScaledFishList().size());
}

}  // namespace tw
