#include "state/data_inventory.hpp"

#include "platform/json/json_record.hpp"

namespace tw {

template <>
struct JsonFields<DataFishUnScaled> {
  static void Describe(JsonRecord<DataFishUnScaled>& r) {
    r.ExactNames().Field("fish_name", &DataFishUnScaled::fish_name);
  }
};

template <>
struct JsonFields<DataFishScaled> {
  static void Describe(JsonRecord<DataFishScaled>& r) {
    r.ExactNames().Field("fish_name", &DataFishScaled::fish_name).Field("value", &DataFishScaled::value);
  }
};

template <>
struct JsonFields<DataInventory> {
  static void Describe(JsonRecord<DataInventory>& r) {
    r.ExactNames()
        .Field("unscaledFish", &DataInventory::unscaledFish)
        .Field("scaledFish", &DataInventory::scaledFish);
  }
};

namespace {

bool EntriesNamed(const Json& document, const char* queue, std::string& error) {
  auto list = document.find(queue);
  if (list == document.end() || !list->is_array()) return true;  // the record reader judges the list itself
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    auto name = entry.is_object() ? entry.find("fish_name") : entry.end();
    if (!entry.is_object() || name == entry.end() || !name->is_string()) {
      error = std::string(queue) + "[" + std::to_string(i) + "].fish_name: expected a string";
      return false;
    }
  }
  return true;
}

}  // namespace

std::string DataInventoryToJson(const DataInventory& record) { return ToJson(record); }

JsonResult ReadDataInventory(std::string_view text, DataInventory& record) {
  Json document;
  JsonResult parsed = ParseJsonText(text, document);
  if (!parsed.Ok()) return parsed;
  std::string error;
  const bool named = !document.is_object() ||
                     (EntriesNamed(document, "unscaledFish", error) && EntriesNamed(document, "scaledFish", error));
  if (!named) return JsonResult::Failure(error);
  return FromJsonDocument(document, record);
}

}  // namespace tw
