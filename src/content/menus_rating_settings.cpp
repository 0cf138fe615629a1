/*
 * Reads the rating settings from a JSON file and checks the store link before handing them out.
 * The result holds either the settings or an error text, so callers test the optional.
 */
#include "content/menus_rating_settings.hpp"

#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"
#include "platform/json/json_record.hpp"
#include "platform/services/url_opener.hpp"

namespace tw {

template <>
struct JsonFields<content::RatingSettings> {
  using S = content::RatingSettings;
  static void Describe(JsonRecord<S>& r) { r.Field("storeUrl", &S::storeUrl); }
};

namespace content {

RatingSettingsResult LoadRatingSettings(const std::filesystem::path& file) {
  RatingSettingsResult result;
  RatingSettings settings;
  result.error = ReadJsonDataFile(file, settings);
  // An empty error means the read succeeded; otherwise settings stays unset and the link is not
  // checked.
  if (!result.error.empty()) return result;
  DataChecker check(file.string());
  // The link goes to the system's opener as it stands, so only a plain URL is accepted.
  if (!IsOpenableUrl(settings.storeUrl)) check.Fail("storeUrl", "must be a URL with a scheme and no spaces");
  if (!check.Ok()) {
    result.error = check.Error();
    return result;
  }
  // Reached after both the read and the check have passed.
  result.settings = std::move(settings);
  return result;
}

std::filesystem::path RatingSettingsPath(const std::filesystem::path& assets_dir) {
  return assets_dir / "data" / "rating.json";
}

}  // namespace content
}  // namespace tw
