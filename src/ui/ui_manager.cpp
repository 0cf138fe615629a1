#include "ui/ui_manager.hpp"

#include "state/data_game_manager.hpp"
#include "state/player_stats.hpp"

namespace tw {

void UIManager::OnCreate() {
  instance = Handle<UIManager>(this);
  if (DataGameManager* game = DataGameManager::Instance()) ListenTo(*game);
}

// The game state outlives every hub load; each switcher takes its listener away with it.
void UIManager::OnDestroy() {
  if (instance.Get() == this) instance.Reset();
  if (DataGameManager* game = game_.Get()) game->CollectionNotice.Remove(this, &UIManager::ActiveNotiCollection);
}

void UIManager::ListenTo(DataGameManager& game) {
  game_ = Handle<DataGameManager>(&game);
  game.CollectionNotice.Add(this, &UIManager::ActiveNotiCollection);
}

// The notice belongs to the collection screen, which the panel switcher opens; until that screen is built there
// is nothing to show.
void UIManager::ActiveNotiCollection(const std::string& /*name*/) {}


// Until the claim popup is built the money is paid at once, so nothing found or earned is lost.
void UIManager::EnableClaimMenu(int money, ClaimBy /*claim_by*/) {
  if (PlayerStats* stats = PlayerStats::Instance()) stats->AddFunds(static_cast<float>(money));
}

}  // namespace tw
