/*
 * Keeps the hub's counters current and switches its controls between hidden, shown but unusable,
 * and usable. OnStart hides the node and caches the player handles that OnFrame reads. The enable
 * and disable methods combine the node's active flag, SetButtonsUsable and the instructions node,
 * while the popup handlers reach their panels through UIManager.
 */
#include "ui/in_game_button.hpp"

#include <string>

#include "ads/ads_manager.hpp"
#include "fishing/audio_manager.hpp"
#include "fishing/tutorial_menu.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "services/firebase_manager.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_inventory.hpp"
#include "state/player_stats.hpp"
#include "ui/menu_flow.hpp"
#include "ui/ui_manager.hpp"

namespace tw {

namespace {

// The tutorial's last step points at the shop button.
constexpr int kShopTutorialStep = 9;

// The count is not clamped: 3 fish in a bag of 20 read "3/20", and a count above the capacity
// shows as it is.
std::string OfCapacity(size_t count, int capacity) { return std::to_string(count) + "/" + std::to_string(capacity); }

void LogButton(ButtonPos button) {
  if (FirebaseManager* analytics = FirebaseManager::Instance()) analytics->LogEventButtonClick(button);
}

}  // namespace

void InGameButton::OnStart() {
  DisableUI();
  playerInventory = Handle<PlayerInventory>(GetWorld().FindComponent<PlayerInventory>());
  playerStats = Handle<PlayerStats>(GetWorld().FindComponent<PlayerStats>());
}

void InGameButton::OnFrame() {
  if (PlayerStats* stats = playerStats.Get())
    if (Text* text = moneyText.Get()) text->text = FormatTwoDigits(stats->Money());
  PlayerInventory* inventory = playerInventory.Get();
  DataGameManager* game = DataGameManager::Instance();
  // The money has already been written by now; without the inventory or game data only the two
  // fish counters keep their last text.
  if (!inventory || !game) return;
  const int capacity = game->GetMaxFishInInventory();
  // Raw fish and dishes are counted separately, each against the same full capacity.
  if (Text* text = fishText.Get()) text->text = OfCapacity(inventory->GetUnscaledFishList().size(), capacity);
  if (Text* text = scaledText.Get()) text->text = OfCapacity(inventory->GetScaledFishList().size(), capacity);
}

void InGameButton::EnableMenu() {
  if (!GetNode().ActiveFlag()) GetNode().SetActive(true);
  EnableButtons();
}

void InGameButton::EnableButtons() { SetButtonsUsable(true); }

void InGameButton::DisableUI() {
  SetButtonsUsable(false);
  GetNode().SetActive(false);
}

void InGameButton::EnableFishingButton() {
  // SetButtonsUsable changes only the interactable flag, so the shop button's separate enabled
  // flag has to be raised here.
  if (Button* shop = shopButton.Get()) shop->SetEnabled(true);
  EnableMenu();
  if (Node* hint = instructions.Get()) hint->SetActive(false);
}

void InGameButton::DisableFishingButton() {
  // The node must be active even though its buttons are locked, because the counters stay in view
  // during fishing.
  if (!GetNode().ActiveFlag()) GetNode().SetActive(true);
  SetButtonsUsable(false);
  if (Node* hint = instructions.Get()) hint->SetActive(true);
}

void InGameButton::SetButtonsUsable(bool usable) {
  // A handle that resolves to nothing is skipped, so a scene may leave out some of these buttons.
  for (const Handle<Button>& handle : {shopButton, collectionButton, mapButton, pauseButton, noAdsButton})
    if (Button* button = handle.Get()) button->SetInteractable(usable);
}

void InGameButton::OnCollectionButton() {
  menu_flow::AfterForcedAd(AddButton::main_collection_open, [] {
    if (UIManager* ui = UIManager::Instance()) ui->EnableCollectionMenu();
  });
  // Logging sits outside the continuation, so the click is recorded whether or not the popup ever
  // opens.
  LogButton(ButtonPos::collector);
}

// The shop is the tutorial's last step: its hint is gone before the shop opens. Only the shop hides the HUD.
void InGameButton::OnShopButtonPress() {
  if (TutorialMenu* tutorial = TutorialMenu::Instance(); tutorial && tutorial->Index_tut() == kShopTutorialStep)
    tutorial->NextTut();
  // The continuation may run after an ad, so it holds a handle and looks the HUD up again instead
  // of keeping a raw pointer.
  menu_flow::AfterForcedAd(AddButton::main_shop_open, [self = Handle<InGameButton>(this)] {
    if (UIManager* ui = UIManager::Instance()) ui->EnableShopMenu();
    if (InGameButton* hud = self.Get()) hud->DisableUI();
  });
}

void InGameButton::OnMapButton() {
  menu_flow::AfterForcedAd(AddButton::main_map_open, [] {
    if (UIManager* ui = UIManager::Instance()) ui->EnableMapMenu();
  });
}

void InGameButton::OnSettingButton() {
  menu_flow::AfterForcedAd(AddButton::main_pause_open, [] {
    if (UIManager* ui = UIManager::Instance()) ui->EnableSetting();
  });
  LogButton(ButtonPos::pause);
}

void InGameButton::OnExitButtonPress() { GetWorld().RequestQuit(); }

void InGameButton::OnNoAdsButton() {
  // This handler bypasses AfterForcedAd, which plays the click for the other popup buttons, so it
  // plays its own.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClick();
  if (UIManager* ui = UIManager::Instance()) ui->ActiveUINoads();
}

}  // namespace tw
