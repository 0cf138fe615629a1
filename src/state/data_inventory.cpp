#include "state/data_inventory.hpp"

#include <exception>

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
  try {
    Json document;
    JsonResult parsed = ParseJsonText(text, document);
    if (!parsed.Ok()) return parsed;
    if (!document.is_object()) return JsonResult::Failure("top level: expected an object");
    std::string error;
    if (!EntriesNamed(document, "unscaledFish", error) || !EntriesNamed(document, "scaledFish", error))
      return JsonResult::Failure(error);
    DataInventory copy = record;
    JsonReadContext context;
    if (!JsonRecord<DataInventory>::Get().Read(document, copy, context)) return JsonResult::Failure(context.Error());
    record = std::move(copy);
    return {};
  } catch (const std::exception& e) {
    return JsonResult::Failure(std::string("cannot read DataInventory: ") + e.what());
  }
}

}  // namespace tw
