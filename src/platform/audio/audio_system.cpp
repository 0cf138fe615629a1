/*
 * Owns the world's audio backend and replaces it when a device is opened. It begins with a silent
 * one, so sources can play before OpenDevice has been called.
 */
#include "platform/audio/audio_system.hpp"

#include "platform/audio/mixer_audio.hpp"
#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

AudioSystem::AudioSystem(World& world) : world_(world), backend_(Silent(world)) {}

AudioSystem& AudioSystem::Ensure(World& world) {
  if (AudioSystem* a = world.GetSystem<AudioSystem>()) return *a;
  return world.AddSystem<AudioSystem>(world);
}

std::unique_ptr<AudioBackend> AudioSystem::Silent(World& world) {
  // The clock holds a reference to the world, so this backend must not be used after the world is
  // gone.
  return std::make_unique<SilentAudio>([&world] { return world.GetTime().real_time; });
}

bool AudioSystem::OpenDevice() {
  std::string error;
  if (auto mixer = MixerAudio::Open(error)) {
    // Voice ids belong to the backend that gave them; the new one knows none of the old sounds.
    backend_ = std::move(mixer);
    return true;
  }
  Log::Warning("no audio device (" + error + "): playing silently");
  backend_ = Silent(world_);
  return false;
}

}  // namespace tw
