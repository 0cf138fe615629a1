#include "ambience.hpp"

#include <algorithm>
#include <cmath>

#include "filters.hpp"
#include "synth.hpp"
#include "voices.hpp"

namespace sfx {
namespace {

constexpr double kLoopSeconds = 20.0;

Buffer looped_noise(Rng& rng) {
  Buffer out(samples_for(kLoopSeconds));
  for (double& x : out) x = rng.bipolar();
  return out;
}

// One wave rolling in: the wash swells, brightens at its crest, and drains away.
Buffer wave(Rng& rng, double rise, double fall) {
  Svf wash(300.0, 0.6);
  const double length = rise + fall;
  const double crest = rng.range(1400.0, 2400.0);
  return render(length, [&](double t) {
    const double shape = t < rise ? std::pow(std::sin(0.5 * kPi * t / rise), 2.0)
                                  : std::pow(std::cos(0.5 * kPi * (t - rise) / fall), 3.0);
    wash.set(250.0 + crest * shape, 0.6);
    return wash.process(rng.bipolar()).low * shape;
  });
}

// A gull's "kyow": a pitch that rises and falls, a few harmonics, and a rough flutter in the throat.
Buffer gull_call(Rng& rng, double pitch) {
  const double length = rng.range(0.22, 0.34);
  Phase phase;
  Svf throat(2600.0, 1.5);
  return render(length, [&](double t) {
    const double u = t / length;
    const double f = pitch * (1.0 + 0.35 * std::sin(kPi * std::pow(u, 0.7))) * (1.0 - 0.25 * u);
    const double p = phase.advance(f);
    const double voice = std::sin(p) + 0.55 * std::sin(2.0 * p) + 0.3 * std::sin(3.0 * p) + 0.12 * std::sin(4.0 * p);
    const double flutter = 0.8 + 0.2 * std::sin(kTwoPi * 38.0 * t);
    return throat.process(voice * flutter).band * hann(t, length);
  });
}

}  // namespace

Buffer make_ambience_above() {
  Rng rng(0xAB0E);
  Buffer out = looped_noise(rng);
  // A low, steady sea bed under the waves; its swell makes exactly two cycles per loop.
  OnePoleLowpass bed_low(420.0);
  OnePoleLowpass bed_low2(420.0);
  std::size_t i = 0;
  process_circular(out, [&](double x) {
    const double swell = 0.75 + 0.25 * std::sin(kTwoPi * 2.0 * static_cast<double>(i) / out.size());
    i = (i + 1) % out.size();
    return 0.35 * bed_low2.process(bed_low.process(x)) * swell;
  });

  // Waves come unevenly: some overlap, some are small, so the loop does not tick like a clock.
  for (double at = 0.0; at < kLoopSeconds - 0.5; at += rng.range(2.2, 4.6)) {
    mix_into(out, wave(rng, rng.range(0.9, 2.0), rng.range(1.8, 3.6)), samples_for(at), rng.range(0.3, 0.85), true);
  }

  for (double call_at : {2.6, 9.1, 13.8, 18.7}) {
    const double pitch = rng.range(1150.0, 1500.0);
    const int syllables = 2 + static_cast<int>(rng.uniform() * 3.0);
    double at = call_at;
    for (int s = 0; s < syllables; ++s) {
      mix_into(out, gull_call(rng, pitch * rng.range(0.95, 1.05)), samples_for(at), rng.range(0.05, 0.09), true);
      at += rng.range(0.3, 0.42);
    }
  }
  remove_dc(out);
  return out;
}

Buffer make_ambience_under() {
  Rng rng(0x0DE4);
  Buffer out = looped_noise(rng);
  // Deep water: a low rumble that surges five times per loop, and above it a muffled current that swells three
  // times; the current keeps the loop audible on phone speakers, which reproduce little of the rumble.
  OnePoleLowpass first(300.0);
  Svf rumble(160.0, 0.9);
  Svf current(450.0, 0.8);
  OnePoleLowpass current_muffle(900.0);
  std::size_t i = 0;
  process_circular(out, [&](double x) {
    const double u = static_cast<double>(i) / out.size();
    i = (i + 1) % out.size();
    const double surge = 0.7 + 0.2 * std::sin(kTwoPi * 5.0 * u) + 0.1 * std::sin(kTwoPi * 3.0 * u + 1.0);
    const double swell = 0.6 + 0.4 * std::sin(kTwoPi * 3.0 * u + 2.0);
    return 4.0 * rumble.process(first.process(x)).low * surge +
           0.3 * current_muffle.process(current.process(x).band) * swell;
  });

  // Bubbles rise in small streams; the water dulls them, so they are low-passed before they are mixed in.
  Buffer bubbles(out.size(), 0.0);
  for (double at = 0.4; at < kLoopSeconds; at += rng.range(0.6, 2.4)) {
    const int stream = 1 + static_cast<int>(rng.uniform() * 7.0);
    double t = at;
    for (int b = 0; b < stream; ++b) {
      mix_into(bubbles, bubble(rng.range(280.0, 900.0), rng.range(0.25, 0.5), rng.range(0.015, 0.04)), samples_for(t),
               rng.range(0.06, 0.14), true);
      t += rng.range(0.04, 0.16);
    }
  }
  OnePoleLowpass muffle(1300.0);
  process_circular(bubbles, [&](double x) { return muffle.process(x); });
  mix_into(out, bubbles, 0, 1.0, true);
  remove_dc(out);
  return out;
}

}  // namespace sfx
