#pragma once

struct _SDL_Haptic;

namespace tw {

/// The phone's short selection pulse. The app provides one in its world's services where the machine has a
/// rumble device; without one a pulse does nothing.
class HapticPulse {
 public:
  virtual ~HapticPulse() = default;
  virtual void Pulse() = 0;
};

/// SDL's haptic rumble on the first device that offers it; silent on machines without one.
class SdlHapticPulse : public HapticPulse {
 public:
  SdlHapticPulse();
  ~SdlHapticPulse() override;
  SdlHapticPulse(const SdlHapticPulse&) = delete;
  SdlHapticPulse& operator=(const SdlHapticPulse&) = delete;

  void Pulse() override;

  /// Strength (0..1) and length of one pulse: a light tick, as a selection pulse is.
  static constexpr float kStrength = 0.35f;
  static constexpr unsigned kMilliseconds = 25;

 private:
  ::_SDL_Haptic* device_ = nullptr;
};

}  // namespace tw
