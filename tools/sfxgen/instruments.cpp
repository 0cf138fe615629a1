#include "instruments.hpp"

#include <algorithm>
#include <cmath>

#include "filters.hpp"
#include "voices.hpp"

namespace sfx {
namespace {

// Stops a ringing note when its key is let go, so plucked chords do not smear into the next chord.
double damp_after(double t, double held, double release) { return t < held ? 1.0 : std::exp(-(t - held) / release); }

// Sum of harmonics 1..count of one phase, with the recurrence sin((n+1)a) = 2 cos(a) sin(na) - sin((n-1)a), so
// a rich tone costs two trigonometric calls a sample instead of one per harmonic.
template <std::size_t N>
double harmonics(double phase, const double (&gains)[N]) {
  const double c = std::cos(phase);
  double previous = 0.0, current = std::sin(phase), sum = 0.0;
  for (std::size_t n = 0; n < N; ++n) {
    sum += gains[n] * current;
    const double next = 2.0 * c * current - previous;
    previous = current;
    current = next;
  }
  return sum;
}

// Plucked strings: the pluck point shapes the spectrum, and upper partials die away sooner than the fundamental.
// Each partial is a rotating phasor with a per-sample decay factor, which keeps the many chord notes cheap.
Buffer plucked(double hz, double held, int partials, double ring, double brightness) {
  Buffer out(samples_for(std::min(held + 0.45, 2.0)), 0.0);
  for (int n = 1; n <= partials && n * hz < 0.45 * kSampleRate; ++n) {
    const double step = kTwoPi * n * hz / kSampleRate;
    const double cos_step = std::cos(step), sin_step = std::sin(step);
    const double fall = std::exp(-(1.0 + 0.5 * (n - 1)) / (ring * kSampleRate));
    double re = 1.0, im = 0.0;
    double amplitude = std::abs(std::sin(n * kPi * 0.22)) / std::pow(n, brightness);
    for (double& x : out) {
      x += amplitude * im;
      const double turned = re * cos_step - im * sin_step;
      im = re * sin_step + im * cos_step;
      re = turned;
      amplitude *= fall;
    }
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = seconds_at(i);
    out[i] *= std::min(t / 0.003, 1.0) * damp_after(t, held, 0.07);
  }
  fade_out(out, 0.02);
  return out;
}

}  // namespace

Buffer flute(double hz, double held, Rng& rng) {
  const Adsr envelope{0.05, 0.25, 0.72, 0.13};
  Phase phase;
  OnePoleLowpass breath_filter(1800.0);
  // Vibrato fades in only on longer notes, as a player's would.
  const double vibrato_rate = rng.range(4.8, 5.6);
  Buffer out = render(envelope.length(held), [&](double t) {
    const double vibrato = 0.0045 * std::clamp((t - 0.18) / 0.3, 0.0, 1.0) * std::sin(kTwoPi * vibrato_rate * t);
    const double p = phase.advance(hz * (1.0 + vibrato));
    static constexpr double kFlute[] = {1.0, 0.2, 0.06};
    const double tone = harmonics(p, kFlute);
    const double breath = 0.05 * breath_filter.process(rng.bipolar());
    return (tone + breath) * envelope.value(t, held);
  });
  fade_out(out, 0.02);
  return out;
}

Buffer concertina(double hz, double held) {
  static constexpr double kReeds[] = {1.0, 0.45, 0.3, 0.18, 0.11, 0.07, 0.04};
  const Adsr envelope{0.03, 0.2, 0.8, 0.09};
  // Two reeds a few cents apart give the gentle beating of a squeezebox.
  Phase low, high;
  OnePoleLowpass mellow(2600.0);
  Buffer out = render(envelope.length(held), [&](double t) {
    const double a = low.advance(hz * 0.9977);
    const double b = high.advance(hz * 1.0023);
    return mellow.process(0.5 * (harmonics(a, kReeds) + harmonics(b, kReeds))) * envelope.value(t, held);
  });
  fade_out(out, 0.02);
  return out;
}

Buffer pluck(double hz, double held) { return plucked(hz, held, 10, 0.9, 1.1); }

Buffer bass(double hz, double held) { return plucked(hz, held, 5, 1.2, 1.6); }

Buffer bell(double hz) {
  return struck_tone(hz, {{1.0, 1.0, 0.5}, {2.76, 0.25, 0.15}, {5.4, 0.1, 0.06}, {8.93, 0.04, 0.03}}, 1.4);
}

Buffer pad(double hz, double held) {
  const Adsr envelope{0.4, 0.6, 0.85, 0.5};
  Phase a, b;
  Buffer out = render(envelope.length(held), [&](double t) {
    const double pa = a.advance(hz * 0.997);
    const double pb = b.advance(hz * 1.003);
    const double v = std::sin(pa) + std::sin(pb) + 0.15 * (std::sin(2.0 * pa) + std::sin(2.0 * pb));
    return 0.5 * v * envelope.value(t, held);
  });
  fade_out(out, 0.05);
  return out;
}

// A soft felt-beater thump, closer to a frame drum than to a dance kick.
Buffer kick() {
  Phase phase;
  OnePoleLowpass felt(900.0);
  Buffer out = render(0.3, [&](double t) {
    const double f = 48.0 + 55.0 * std::exp(-t / 0.03);
    return felt.process(std::sin(phase.advance(f))) * attack_decay(t, 0.003, 0.08);
  });
  fade_out(out, 0.05);
  return out;
}

Buffer shaker(Rng& rng) { return noise_burst(rng, 0.09, 6500.0, 0.8, 0.004, 0.022); }

}  // namespace sfx
