/*
 * Passes a link to SDL only when IsOpenableUrl accepts it; a refusal by either one is logged and
 * returned as false.
 */
#include "platform/services/device/sdl_url_opener.hpp"

#include <SDL.h>

#include "platform/core/log.hpp"

namespace tw {

bool SdlUrlOpener::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("link not opened, it is not a plain URL: " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("the system could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace tw
