#pragma once

#include <memory>

#include "platform/audio/audio_backend.hpp"
#include "platform/core/world_system.hpp"

namespace tw {

class World;

/// The world's sound output. Until a device is opened it is silent, keeping time by the world's real time.
class AudioSystem : public WorldSystem {
 public:
  explicit AudioSystem(World& world);
  static AudioSystem& Ensure(World& world);

  AudioBackend& Backend() const { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
  /// Plays on the machine's audio device; without one, stays silent after one warning. Returns whether a device
  /// was opened.
  bool OpenDevice();
  /// A silent backend on the world's real-time clock.
  static std::unique_ptr<AudioBackend> Silent(World& world);

 private:
  World& world_;
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace tw
