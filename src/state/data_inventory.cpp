/*
 * Converts the two saved fish queues to JSON and back. Reading goes in stages: parse the text,
 * check the top level, check the keys and lists, check the entry names, and only then map the
 * document onto the record. QueuesIntact must run before EntriesNamed, which relies on each queue
 * present being a list.
 */
#include "state/data_inventory.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/json/json_record.hpp"
#include "state/stored_record.hpp"

namespace tw {

template <>
struct JsonFields<DataFishUnScaled> {
  static void Describe(JsonRecord<DataFishUnScaled>& r) {
    r.ExactNames().Field("fish_name", &DataFishUnScaled::fish_name);
  }
};

template <>
struct JsonFields<DataFishScaled> {
  // EntriesNamed checks only the name, so a dish without "value" is accepted and keeps the default
  // 0.
  static void Describe(JsonRecord<DataFishScaled>& r) {
    r.ExactNames().Field("fish_name", &DataFishScaled::fish_name).Field("value", &DataFishScaled::value);
  }
};

template <>
struct JsonFields<DataInventory> {
  static void Describe(JsonRecord<DataInventory>& r) {
    r.ExactNames().Field("unscaledFish", &DataInventory::unscaledFish).Field("scaledFish", &DataInventory::scaledFish);
  }
};

namespace {

// The game only ever writes its two queues, so any other key is a damaged queue name, and a queue that is not a
// list is a damaged queue: either would otherwise empty that queue without a word.
bool QueuesIntact(const Json& document, std::string& error) {
  // Taken from a serialised empty record, so the accepted keys follow Describe; built once, on the
  // first call.
  static const std::vector<std::string> queues = RecordKeys(DataInventoryToJson(DataInventory{}));
  bool any = false;
  for (const auto& [key, value] : document.items()) {
    if (std::find(queues.begin(), queues.end(), key) == queues.end()) {
      error = key + ": not a key of DataInventory";
      return false;
    }
    if (!value.is_array()) {
      error = key + ": expected a list";
      return false;
    }
    any = true;
  }
  // An empty object passes the loop unchecked and fails here, while one empty queue alone is
  // enough to succeed.
  if (!any) error = "top level: holds none of the DataInventory keys";
  return any;
}

// Stops at the first bad entry and names it by its zero-based index, as in
// "scaledFish[2].fish_name: expected a string".
bool EntriesNamed(const Json& document, const char* queue, std::string& error) {
  auto list = document.find(queue);
  if (list == document.end()) return true;
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    auto name = entry.is_object() ? entry.find("fish_name") : entry.end();
    // The order of the tests matters: `name` is dereferenced only once the entry is an object and
    // the key was found.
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
  if (!document.is_object()) return JsonResult::Failure("top level: expected an object");
  std::string error;
  // Short-circuiting leaves `error` with the first problem found.
  if (!QueuesIntact(document, error) || !EntriesNamed(document, "unscaledFish", error) ||
      !EntriesNamed(document, "scaledFish", error))
    return JsonResult::Failure(error);
  return FromJsonDocument(document, record);
}

}  // namespace tw
