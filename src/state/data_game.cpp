#include "state/data_game.hpp"

#include <algorithm>

#include "platform/json/json_record.hpp"
#include "state/stored_record.hpp"

namespace tw {

/// The chest flags are null in a record that was never started; an empty optional stands for that null.
template <>
struct JsonCodec<std::optional<std::vector<bool>>> {
  static constexpr bool kNullIsAbsent = true;

  static void Write(const std::optional<std::vector<bool>>& value, JsonWriter& writer) {
    if (value) {
      JsonCodec<std::vector<bool>>::Write(*value, writer);
    } else {
      writer.Null();
    }
  }
  static bool Read(const Json& json, std::optional<std::vector<bool>>& out, JsonReadContext& context) {
    std::vector<bool> flags;
    if (!JsonCodec<std::vector<bool>>::Read(json, flags, context)) return false;
    out = std::move(flags);
    return true;
  }
};

template <>
struct JsonFields<DataGame> {
  static void Describe(JsonRecord<DataGame>& r) {
    // A null value stands for "not given" for every key of this record, numbers and flags included.
    r.ExactNames()
        .NullsAreAbsent()
        .Field("Money", &DataGame::money_)
        .Field("BagUpgradeProgress", &DataGame::bag_upgrade_progress_)
        .Field("HookUpgradeProgress", &DataGame::hook_upgrade_progress_)
        .Field("RodUpgradeProgress", &DataGame::rod_upgrade_progress_)
        .Field("KnifeUpgradeProgress", &DataGame::knife_upgrade_progress_)
        .Field("Dic_collect_fish", &DataGame::dic_collect_fish_)
        .Field("Count_fish_scaled", &DataGame::count_fish_scaled_)
        .Field("First_open", &DataGame::first_open_)
        .Field("List_star_collected", &DataGame::list_star_collected_);
  }
};

std::string DataGameToJson(const DataGame& record) { return ToJson(record); }

JsonResult ReadDataGame(std::string_view text, DataGame& record) {
  Json document;
  JsonResult parsed = ParseJsonText(text, document);
  if (!parsed.Ok()) return parsed;
  if (!document.is_object()) return JsonResult::Failure("top level: expected an object");
  // Text with none of the keys is not an old record with defaults but a damaged one (keys in another case, say):
  // reading it as a fresh record would reset the game without a word.
  static const std::vector<std::string> keys = RecordKeys(DataGameToJson(DataGame{}));
  if (std::none_of(keys.begin(), keys.end(), [&](const std::string& k) { return document.contains(k); }))
    return JsonResult::Failure("top level: holds none of the DataGame keys");
  return FromJsonDocument(document, record);
}

}  // namespace tw
