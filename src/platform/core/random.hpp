#pragma once

#include <cstdint>
#include <random>

namespace tw {

/// The game's one seedable random source. Its draws are our own arithmetic over a 64-bit Mersenne twister, so a seed
/// gives the same game on every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x7D1E5EEDull) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  /// An integer in [lo, hi); lo when the range is empty.
  int Range(int lo, int hi);
  /// A float in [lo, hi], both ends included.
  float Range(float lo, float hi);
  /// A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  /// The process-wide source the game draws from; the app seeds it from --seed and tests from their fixture.
  static Random& Global();

 private:
  std::mt19937_64 engine_;
};

}  // namespace tw
