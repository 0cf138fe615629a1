/*
 * Runs the panel shown after a fish: it wires three buttons and sends every choice through
 * `Press`. `Press` locks the panel, plays the click, shows an ad if there is an ads manager, and
 * then runs the work that the button passed in. Leaving for the boat or the next fish writes the
 * fish back before the scene load is requested, and each path ends by destroying the panel's node.
 */
#include "processing/confirm_done_ui.hpp"

#include "ads/ads_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/button.hpp"
#include "processing/processing_sound.hpp"
#include "processing/scaling_scene_manager.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_inventory.hpp"

namespace tw {

void ConfirmDoneUI::Initialize(ScalingSceneManager* manager, PlayerInventory* inventory, const std::string& hub) {
  sceneManager = Handle<ScalingSceneManager>(manager);
  playerInventory = Handle<PlayerInventory>(inventory);
  hubScene = hub;
  // `CanProcessNextFish` reads both handles, so they must be set first. The button's visibility is
  // decided once here and not refreshed later.
  if (Button* next = nextFishButton.Get()) next->GetNode().SetActive(CanProcessNextFish());
  if (Button* button = returnToBoatButton.Get()) button->on_click.Add(this, &ConfirmDoneUI::OnReturnToBoat);
  if (Button* button = nextFishButton.Get()) button->on_click.Add(this, &ConfirmDoneUI::OnNextFish);
  if (Button* button = backButton.Get()) button->on_click.Add(this, &ConfirmDoneUI::OnBack);
}

bool ConfirmDoneUI::CanProcessNextFish() const {
  const ScalingSceneManager* scene = sceneManager.Get();
  const DataGameManager* data = DataGameManager::Instance();
  if (!playerInventory || !scene || !data) return false;
  // The dish count after the write-back must be strictly below the limit: with a limit of 10, a
  // count of 9 passes and 10 does not.
  return scene->WaitingCaughtFish() > 0 && scene->DishesAfterWriteBack() < data->GetMaxFishInInventory();
}

// One press per panel: a second one during the first's ad would write the fish back twice.
void ConfirmDoneUI::Press(AddButton place, std::function<void()> then) {
  if (pressed) return;
  pressed = true;
  for (const Handle<Button>& button : {returnToBoatButton, nextFishButton, backButton})
    if (Button* b = button.Get()) b->SetInteractable(false);
  PlaySound([](AudioManager& audio) { audio.PlayClick(); });
  // The panel may be destroyed while the ad is up. The callbacks passed as `then` capture a raw
  // `this`, so the handle is checked before they run.
  Handle<ConfirmDoneUI> self(this);
  auto continuation = [self, then = std::move(then)] {
    if (self) then();
  };
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowForceAds(place, continuation);
  else
    continuation();
}

void ConfirmDoneUI::Close() { GetWorld().Destroy(&GetNode()); }

void ConfirmDoneUI::OnReturnToBoat() {
  Press(AddButton::ingame_back_to_ship, [this] {
    if (ScalingSceneManager* scene = sceneManager.Get()) scene->SetFishScaledValue();
    GetWorld().LoadScene(hubScene);
    Close();
  });
}

void ConfirmDoneUI::OnNextFish() {
  Press(AddButton::ingame_next_fish, [this] {
    ScalingSceneManager* scene = sceneManager.Get();
    // Asked again because the inventory or the scene may have changed since the button was shown.
    // If the answer is now no, the panel just closes without a write-back or a reload.
    if (scene && CanProcessNextFish()) {
      scene->SetFishScaledValue();
      GetWorld().LoadScene(GetWorld().ActiveSceneName());
    }
    Close();
  });
}

void ConfirmDoneUI::OnBack() {
  Press(AddButton::ingame_back_to_ship, [this] { Close(); });
}

}  // namespace tw
