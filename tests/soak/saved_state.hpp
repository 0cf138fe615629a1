#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "state/authored_data.hpp"

namespace tw::soak {

/// What a killed session left in its data directory, read straight from the store's file as the next start
/// would find it.
struct SavedState {
  /// Faults of the file itself: a failed integrity check, a backup key of unreadable text, a record that does
  /// not parse. Empty when the save is sound.
  std::vector<std::string> faults;
  int fish_caught = 0;
  int fish_processed = 0;
  double money = 0;
  /// The money plus what the owned levels cost: only a purchase turns one into the other.
  double worth = 0;
};

/// Reads the store file of `data_dir`; `ladders` prices the owned levels.
SavedState ReadSavedState(const std::filesystem::path& data_dir, const AuthoredData& ladders);

/// How `after` went back on `before`: a counter or the worth that went down. Empty when nothing did.
std::vector<std::string> Regressions(const SavedState& before, const SavedState& after);

}  // namespace tw::soak
