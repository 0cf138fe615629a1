#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tw::content {

/// The authored values of the rating prompt and the review (assets/data/rating.json).
struct RatingSettings {
  /// The game's store page, opened when the in-app review cannot be used.
  std::string storeUrl;
};

struct RatingSettingsResult {
  std::optional<RatingSettings> settings;
  std::string error;
};

/// Reads and checks the file; the error names the file and the key at fault.
RatingSettingsResult LoadRatingSettings(const std::filesystem::path& file);

/// assets/data/rating.json of `assets_dir`.
std::filesystem::path RatingSettingsPath(const std::filesystem::path& assets_dir);

}  // namespace tw::content
