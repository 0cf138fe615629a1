/*
 * Starts the libraries on the first call and gives later calls the stored result, so a failed
 * start is not tried again.
 */
#include "platform/render/media_init.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/core/log.hpp"

namespace tw {

bool EnsureMediaLibraries() {
  static const bool ok = [] {
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
      Log::Error(std::string("cannot start the font library: ") + TTF_GetError());
      return false;
    }
    return true;
  }();
  return ok;
}

}  // namespace tw
