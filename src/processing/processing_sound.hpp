#pragma once

#include "fishing/audio_manager.hpp"

namespace tw {

/// Plays one of the sound player's effects; a scene started without the sound player (tests, a direct start)
/// stays silent.
template <class Play>
void PlaySound(Play play) {
  if (AudioManager* audio = AudioManager::Instance()) play(*audio);
}

}  // namespace tw
