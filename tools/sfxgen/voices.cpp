/*
 * Builds short sounds by evaluating a function of time at each sample, then smoothing the ends
 * with fades. Oscillators and filters live outside the sample functions and are captured by
 * reference, so their state runs on through the sound.
 */
#include "voices.hpp"

#include <algorithm>
#include <cmath>

#include "filters.hpp"

namespace sfx {

Buffer render(double seconds, const std::function<double(double t)>& sample) {
  Buffer out(samples_for(seconds));
  // Samples are computed once each and in rising order, which the callers with filters, phases or
  // random numbers depend on.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(seconds_at(i));
  return out;
}

Buffer struck_tone(double frequency_hz, std::initializer_list<Partial> partials, double seconds) {
  Buffer out = render(seconds, [&](double t) {
    double v = 0.0;
    for (const Partial& p : partials) {
      const double f = frequency_hz * p.ratio;
      // Leaves out partials close to or above half the sample rate, which would fold back as false
      // lower tones.
      if (f < 0.45 * kSampleRate) v += p.gain * std::sin(kTwoPi * f * t) * exp_decay(t, p.decay);
    }
    return v;
  });
  fade_in(out, 0.0015);
  fade_out(out, 0.01);
  return out;
}

Buffer noise_burst(Rng& rng, double seconds, double center_hz, double q, double attack, double decay) {
  Svf band(center_hz, q);
  Buffer out =
      render(seconds, [&](double t) { return band.process(rng.bipolar()).band * attack_decay(t, attack, decay); });
  fade_out(out, std::min(0.005, seconds / 4));
  return out;
}

Buffer bubble(double frequency_hz, double rise, double decay) {
  Phase phase;
  // After five time constants the envelope is down to about 0.7%.
  const double seconds = decay * 5.0;
  Buffer out = render(seconds, [&](double t) {
    return std::sin(phase.advance(frequency_hz * (1.0 + rise * t / decay))) * attack_decay(t, 0.002, decay);
  });
  fade_out(out, seconds / 5);
  return out;
}

Buffer ratchet_click(Rng& rng, double bright_hz, double body_hz) {
  Svf bright(bright_hz, 9.0);
  Svf body(body_hz, 3.0);
  Buffer out = render(0.018, [&](double t) {
    // One noise kick feeds both filters, so the two resonances start together.
    const double kick = rng.bipolar() * exp_decay(t, 0.0004);
    return bright.process(kick).band * 1.4 + body.process(kick).band * 0.8;
  });
  fade_out(out, 0.004);
  return out;
}

}  // namespace sfx
