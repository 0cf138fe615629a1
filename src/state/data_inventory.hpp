#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json_read.hpp"

namespace tw {

/// A saved caught fish: its species.
struct DataFishUnScaled {
  DataFishUnScaled() = default;
  explicit DataFishUnScaled(std::string name) : fish_name(std::move(name)) {}
  std::string fish_name;
};

/// A saved dish: its species and value.
struct DataFishScaled {
  DataFishScaled() = default;
  DataFishScaled(std::string name, float dish_value) : fish_name(std::move(name)), value(dish_value) {}
  std::string fish_name;
  float value = 0;
};

/// The saved mirror of the two fish queues, stored under "DataInventory" as
/// {"unscaledFish":[{"fish_name":…}],"scaledFish":[{"fish_name":…,"value":…}]}; entry i describes fish i.
struct DataInventory {
  static constexpr const char* kKey = "DataInventory";
  std::vector<DataFishUnScaled> unscaledFish;
  std::vector<DataFishScaled> scaledFish;
};

std::string DataInventoryToJson(const DataInventory& record);

/// Reads stored text onto `record`. Keys match in exact case. Besides the JSON rules, an entry that is not an
/// object with a string "fish_name" fails the whole text, as a nameless fish cannot be rebuilt, and so do a
/// record with neither queue, a key other than the two queues, and a queue that is not a list (null included).
/// A queue that is missing beside the other stays empty. Empty text and null give None; a failure leaves
/// `record` unchanged.
JsonResult ReadDataInventory(std::string_view text, DataInventory& record);

}  // namespace tw
