/*
 * Looks up a species' seen flag and a chest's claimed flag in the saved game data.
 */
#include "ui/collection/collection_record.hpp"

#include "state/data_game_manager.hpp"

namespace tw {

const bool* SeenInRecord(const DataGameManager& game, std::string_view name) {
  return game.GetDataGame().Dic_collect_fish().Find(name);
}

bool ClaimedInRecord(const DataGameManager& game, int index) {
  const auto& flags = game.GetDataGame().List_star_collected();
  // A negative index is rejected before the cast to size_t would turn it into a huge one.
  return flags && index >= 0 && static_cast<size_t>(index) < flags->size() && (*flags)[static_cast<size_t>(index)];
}

}  // namespace tw
