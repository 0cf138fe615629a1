// Sources of sound: a seeded random generator, phase-continuous oscillators and envelopes.
#pragma once

#include <cstdint>

namespace sfx {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

double midi_to_hz(double midi);
double db_to_gain(double db);

// Our own generator (splitmix64): the standard distributions may differ between library versions, which would
// change the sounds from one machine to the next.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  double bipolar() { return range(-1.0, 1.0); }

 private:
  std::uint64_t state_;
};

// Phase accumulator: the frequency may change every sample without a jump in the waveform.
class Phase {
 public:
  explicit Phase(double radians = 0.0) : phase_(radians) {}
  double advance(double frequency_hz);  // the phase (radians) before this step

 private:
  double phase_;
};

// Envelopes; t is the time in seconds since the start of the sound.
double exp_decay(double t, double time_constant);
// A short linear rise, then an exponential decay.
double attack_decay(double t, double attack, double time_constant);
// 0 at both ends, 1 in the middle: a smooth hump over [0, length].
double hann(double t, double length);

// Linear attack, exponential fall to the sustain level, held until `release_at`, then an exponential release.
struct Adsr {
  double attack = 0.01;
  double decay = 0.1;
  double sustain = 0.8;
  double release = 0.1;
  double value(double t, double release_at) const;
  // Time after which the release has died away (below -50 dB).
  double length(double release_at) const { return release_at + release * 6.0; }
};

}  // namespace sfx
