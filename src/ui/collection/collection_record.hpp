#pragma once

#include <string_view>

namespace tw {

class DataGameManager;

/// The species' flag in the saved collection: nullptr while it was never caught, else whether it was revealed.
const bool* SeenInRecord(const DataGameManager& game, std::string_view name);
/// Whether the saved record marks the chest of milestone `index` claimed; false for an index it has no flag for.
bool ClaimedInRecord(const DataGameManager& game, int index);

}  // namespace tw
