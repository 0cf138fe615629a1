/*
 * Supplies the arithmetic under the sounds: unit conversions, a repeatable random sequence, a
 * running oscillator phase and envelopes. The generator and the phase carry state from call to
 * call, while the envelopes depend on their arguments alone.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>

#include "buffer.hpp"

namespace sfx {

double midi_to_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }

std::uint64_t Rng::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result can't round up to 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Phase::advance(double frequency_hz) {
  const double now = phase_;
  phase_ += kTwoPi * frequency_hz / kSampleRate;
  if (phase_ >= kTwoPi) phase_ -= kTwoPi * std::floor(phase_ / kTwoPi);
  return now;
}

double exp_decay(double t, double time_constant) { return t < 0.0 ? 0.0 : std::exp(-t / time_constant); }

double attack_decay(double t, double attack, double time_constant) {
  if (t < 0.0) return 0.0;
  // With a zero attack this branch is never taken, so there is no division by zero.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / time_constant);
}

double hann(double t, double length) {
  if (t <= 0.0 || t >= length) return 0.0;
  return 0.5 - 0.5 * std::cos(kTwoPi * t / length);
}

double Adsr::value(double t, double release_at) const {
  auto held = [this](double u) {
    if (u < 0.0) return 0.0;
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
  };
  if (t < release_at) return held(t);
  // The release starts from the level reached at that moment, so a note let go halfway through its
  // attack fades from 0.5 without a jump.
  return held(release_at) * std::exp(-(t - release_at) / release);
}

}  // namespace sfx
