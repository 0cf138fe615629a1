/*
 * Maps each ad format to its fixed label; a value outside the enumerators falls through to
 * "UNKNOWN".
 */
#include "platform/services/ad_network_types.hpp"

namespace tw {

const char* AdFormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
    case AdFormat::Banner: return "BANNER";
  }
  return "UNKNOWN";
}

}  // namespace tw
