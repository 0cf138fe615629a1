/*
 * Tries the haptic devices in index order, keeps the first whose rumble initialises and closes the
 * rejected ones. When none qualifies, device_ stays null and Pulse does nothing.
 */
#include "fishing/haptic_pulse.hpp"

#include <SDL.h>

namespace tw {

SdlHapticPulse::SdlHapticPulse() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
    SDL_Haptic* device = SDL_HapticOpen(i);
    if (!device) continue;
    if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
      device_ = device;
    else
      SDL_HapticClose(device);
  }
}

SdlHapticPulse::~SdlHapticPulse() {
  if (device_) SDL_HapticClose(device_);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHapticPulse::Pulse() {
  if (device_) SDL_HapticRumblePlay(device_, kStrength, kMilliseconds);
}

}  // namespace tw
