/*
 * Turns remote text into a native-ad record using the header's field table, keeping absent text,
 * which passes silently, apart from unreadable text.
 */
#include "ads/native_ads/native_config_remote.hpp"

#include "platform/core/log.hpp"

namespace tw {

std::optional<NativeConfigRemote> ReadNativeConfigRemote(std::string_view text) {
  NativeConfigRemote record;
  JsonResult read = FromJson(text, record);
  if (read.IsNone()) return std::nullopt;
  if (read.Failed()) {
    Log::Warning("ads_config_native: " + read.error + "; native ads off");
    return std::nullopt;
  }
  return record;
}

}  // namespace tw
