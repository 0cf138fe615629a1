/*
 * Rebuilds one text block each frame from the player's money and bag. OnStart caches the sources
 * and the Text on its own node, OnFrame gathers the numbers, and Describe formats them without
 * touching any state.
 */
#include "ui/inventory_ui.hpp"

#include "platform/core/node.hpp"
#include "platform/core/world.hpp"
#include "platform/json/number_text.hpp"
#include "state/data_game_manager.hpp"
#include "state/player_inventory.hpp"
#include "state/player_stats.hpp"

namespace tw {

void InventoryUI::OnStart() {
  playerInventory = Handle<PlayerInventory>(GetWorld().FindComponent<PlayerInventory>());
  playerStats = Handle<PlayerStats>(GetWorld().FindComponent<PlayerStats>());
  inventoryText = Handle<Text>(GetNode().GetComponent<Text>());
}

void InventoryUI::OnFrame() {
  if (!displayAllItems) return;
  PlayerInventory* inventory = playerInventory.Get();
  PlayerStats* stats = playerStats.Get();
  DataGameManager* game = DataGameManager::Instance();
  Text* text = inventoryText.Get();
  // If one source is missing, the text keeps its previous content.
  if (!inventory || !stats || !game || !text) return;
  const size_t scaled = inventory->GetScaledFishList().size();
  // The top fish value is requested only when a dish exists; the 0 passed otherwise is never
  // printed.
  text->text = Describe(stats->Money(), inventory->GetUnscaledFishList().size(), scaled, game->GetMaxFishInInventory(),
                        scaled > 0 ? inventory->GetTopFishValue() : 0);
}

std::string InventoryUI::Describe(float money, size_t unscaled, size_t scaled, int capacity, float next_value) {
  const std::string of = " / " + std::to_string(capacity);
  std::string out = "Money: $" + FormatFloat(money) + "\n";
  out += "Unscaled Fish: " + std::to_string(unscaled) + of + "\n";
  out += "Scaled Fish: " + std::to_string(scaled) + of;
  // The line break leads this line, so with no dishes and a capacity of 10 the text ends at
  // "Scaled Fish: 0 / 10".
  if (scaled > 0) out += "\nValue of Next Fish: " + FormatFloat(next_value);
  return out;
}

}  // namespace tw
