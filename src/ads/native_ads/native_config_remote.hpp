#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_record.hpp"

namespace tw {

/// The native-ad record of the remote key "ads_config_native".
class NativeConfigRemote {
 public:
  bool IsEnable = false;
  /// Seconds of game time a loaded ad lives before a closing view may replace it.
  float TimeDestroy = 0;
  /// Native unit ids, tried from the first.
  std::vector<std::string> ListId;
};

/// The record of a remote text: none for an empty or null text, and none (logged, naming the key) for text that
/// does not read as the record.
std::optional<NativeConfigRemote> ReadNativeConfigRemote(std::string_view text);

template <>
struct JsonFields<NativeConfigRemote> {
  static void Describe(JsonRecord<NativeConfigRemote>& r) {
    r.Field("IsEnable", &NativeConfigRemote::IsEnable)
        .Field("TimeDestroy", &NativeConfigRemote::TimeDestroy)
        .Field("ListId", &NativeConfigRemote::ListId);
  }
};

}  // namespace tw
