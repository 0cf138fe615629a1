/*
 * Applies the same IsOpenableUrl check as the SDL opener, but only records and logs an accepted
 * link.
 */
#include "platform/services/memory/recording_url_opener.hpp"

#include "platform/core/log.hpp"

namespace tw {

bool RecordingUrlOpener::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("link not opened, it is not a plain URL: " + url);
    return false;
  }
  opened_.push_back(url);
  Log::Info("link opened: " + url);
  return true;
}

}  // namespace tw
