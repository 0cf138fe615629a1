#include "effects.hpp"

#include <algorithm>
#include <cmath>

#include "filters.hpp"
#include "voices.hpp"

namespace sfx {
namespace {

// A short effect must start and end at silence, or the mixer's start and stop would click.
Buffer finish(Buffer sound, double fade_out_seconds) {
  fade_in(sound, 0.0008);
  fade_out(sound, fade_out_seconds);
  remove_dc(sound);
  return sound;
}

}  // namespace

// A soft wooden tick: two damped tones and a tiny noise transient.
Buffer make_click() {
  Rng rng(0xC11C);
  Svf band(4200.0, 1.2);
  Buffer out = render(0.06, [&](double t) {
    const double tone = 0.7 * std::sin(kTwoPi * 2100.0 * t) * exp_decay(t, 0.005) +
                        0.5 * std::sin(kTwoPi * 1050.0 * t) * exp_decay(t, 0.011);
    return tone + 0.8 * band.process(rng.bipolar()).band * exp_decay(t, 0.0012);
  });
  return finish(out, 0.012);
}

// Two rising chime notes: something good went into the bag.
Buffer make_collect() {
  Buffer out(samples_for(0.5), 0.0);
  const double notes[] = {midi_to_hz(84), midi_to_hz(91)};
  for (int i = 0; i < 2; ++i) {
    const Buffer note = struck_tone(
        notes[i], {{1.0, 1.0, 0.16}, {2.0, 0.28, 0.08}, {3.0, 0.1, 0.04}, {4.2, 0.05, 0.02}}, i == 0 ? 0.3 : 0.42);
    mix_into(out, note, samples_for(0.075 * i), i == 0 ? 0.8 : 1.0, false);
  }
  return finish(out, 0.05);
}

// A quick bright arpeggio of metallic coin pings.
Buffer make_collect_money() {
  Rng rng(0xC014);
  Buffer out(samples_for(0.62), 0.0);
  const int notes[] = {88, 92, 95, 100};
  for (int i = 0; i < 4; ++i) {
    const double ring = i == 3 ? 0.24 : 0.12;
    const Buffer ping = struck_tone(
        midi_to_hz(notes[i]),
        {{1.0, 1.0, ring}, {2.0, 0.3, ring * 0.6}, {2.76, 0.22, ring * 0.4}, {5.4, 0.1, ring * 0.2}}, 0.46 - 0.045 * i);
    const Buffer clink = noise_burst(rng, 0.01, 7000.0, 1.5, 0.0005, 0.0015);
    const std::size_t at = samples_for(0.045 * i);
    mix_into(out, ping, at, 0.75, false);
    mix_into(out, clink, at, 0.5, false);
  }
  return finish(out, 0.06);
}

// A light upward "whup" of picking something up.
Buffer make_take() {
  Rng rng(0x7A4E);
  Phase phase;
  OnePoleLowpass soft(1800.0);
  Buffer out = render(0.28, [&](double t) {
    const double f = 330.0 * std::pow(2.8, std::min(t / 0.12, 1.0));
    const double p = phase.advance(f);
    const double tone = (std::sin(p) + 0.25 * std::sin(2.0 * p)) * attack_decay(t, 0.006, 0.07);
    return tone + 0.35 * soft.process(rng.bipolar()) * attack_decay(t, 0.01, 0.04);
  });
  return finish(out, 0.05);
}

// A puff of smoke: a soft low "poof" that opens into a fading hiss.
Buffer make_smoke() {
  Rng rng(0x5E0C);
  Svf puff(700.0, 0.7);
  Svf hiss(3200.0, 0.7);
  OnePoleLowpass soften(5000.0);
  Buffer out = render(1.2, [&](double t) {
    puff.set(900.0 * std::exp(-t / 0.25) + 180.0, 0.8);
    const double noise = rng.bipolar();
    return 1.2 * puff.process(noise).low * attack_decay(t, 0.012, 0.12) +
           0.5 * soften.process(hiss.process(noise).band) * attack_decay(t, 0.08, 0.32);
  });
  return finish(out, 0.3);
}

// Something brittle snapping: a cluster of cracks over a short thud, then a few small bits falling.
Buffer make_break() {
  Rng rng(0xB4EA);
  Buffer out(samples_for(0.55), 0.0);
  for (int i = 0; i < 6; ++i) {
    const Buffer crack = noise_burst(rng, 0.03, rng.range(2000.0, 5000.0), 1.4, 0.0003, rng.range(0.002, 0.006));
    mix_into(out, crack, samples_for(i * 0.011 + rng.range(0.0, 0.006)), 1.0 - 0.12 * i, false);
  }
  Phase thud;
  const Buffer body = render(0.12, [&](double t) {
    return std::sin(thud.advance(210.0 - 90.0 * std::min(t / 0.05, 1.0))) * attack_decay(t, 0.001, 0.035);
  });
  mix_into(out, body, 0, 0.7, false);
  for (int i = 0; i < 4; ++i) {
    const Buffer bit = struck_tone(rng.range(2800.0, 5200.0), {{1.0, 1.0, 0.025}, {2.3, 0.4, 0.012}}, 0.1);
    mix_into(out, bit, samples_for(rng.range(0.12, 0.4)), 0.25, false);
  }
  return finish(out, 0.05);
}

// A wet squelch and a wobbling low "blorp" as the squid squirts its ink.
Buffer make_squid() {
  Rng rng(0x5A1D);
  Svf squelch(800.0, 4.0);
  Phase blorp;
  Buffer out = render(0.65, [&](double t) {
    squelch.set(700.0 + 900.0 * (0.5 + 0.5 * std::sin(kTwoPi * 7.0 * t)) * exp_decay(t, 0.3), 4.0);
    const double wet = squelch.process(rng.bipolar()).band * attack_decay(t, 0.02, 0.16);
    const double f = 150.0 + 120.0 * std::sin(kTwoPi * 5.0 * t) * exp_decay(t, 0.25) + 80.0 * t;
    const double low = std::sin(blorp.advance(f)) * attack_decay(t, 0.015, 0.13);
    return 0.9 * wet + 0.6 * low;
  });
  return finish(out, 0.08);
}

// Cloth brushed back and forth; the strokes divide the loop evenly and the filters run around it, so it repeats
// without a seam.
Buffer make_towel() {
  Rng rng(0x7043);
  const double length = 0.8, stroke = 0.4;
  Buffer out(samples_for(length));
  for (double& x : out) x = rng.bipolar();
  Svf brush(2400.0, 0.6);
  OnePoleLowpass soften(4500.0);
  OnePoleLowpass soften_more(4500.0);
  std::size_t i = 0;
  process_circular(out, [&](double x) {
    const double s = std::sin(kPi * seconds_at(i) / stroke);
    i = (i + 1) % out.size();
    brush.set(1400.0 + 1200.0 * s * s, 0.6);
    return soften_more.process(soften.process(brush.process(x).band)) * (0.45 + 0.55 * s * s);
  });
  remove_dc(out);
  return out;
}

// Biting into something crisp: dense grains of band-passed noise, in two bites.
Buffer make_crunch() {
  Rng rng(0xC4C4);
  Buffer out(samples_for(0.42), 0.0);
  for (double bite : {0.0, 0.16}) {
    for (int i = 0; i < 45; ++i) {
      const double at = bite + 0.12 * std::pow(rng.uniform(), 1.6);
      const double grain_length = rng.range(0.001, 0.006);
      Svf band(rng.range(700.0, 4200.0), 1.5);
      const Buffer grain =
          render(grain_length, [&](double t) { return band.process(rng.bipolar()).band * hann(t, grain_length); });
      mix_into(out, grain, samples_for(at), rng.range(0.4, 1.0) * (bite == 0.0 ? 1.0 : 0.8), false);
    }
    Svf low(260.0, 0.8);
    const Buffer body =
        render(0.08, [&](double t) { return low.process(rng.bipolar()).low * attack_decay(t, 0.003, 0.02); });
    mix_into(out, body, samples_for(bite), 1.5, false);
  }
  // Takes the sharpest edge off the grains: a crisp bite, not a hiss.
  OnePoleLowpass dull(9000.0);
  for (double& x : out) x = dull.process(x);
  return finish(out, 0.04);
}

// The hook hitting the water: a noise burst whose brightness falls away over a low thump, then droplets.
Buffer make_splash() {
  Rng rng(0x5B1A);
  Svf water(6000.0, 0.7);
  Phase thump;
  Buffer out = render(0.9, [&](double t) {
    water.set(800.0 + 5200.0 * std::exp(-t / 0.12), 0.7);
    const double noise = water.process(rng.bipolar()).low * attack_decay(t, 0.008, 0.2);
    const double low = std::sin(thump.advance(45.0 + 50.0 * std::exp(-t / 0.05))) * attack_decay(t, 0.004, 0.11);
    return 0.8 * noise + 0.9 * low;
  });
  for (int i = 0; i < 9; ++i) {
    const Buffer drop = bubble(rng.range(700.0, 1900.0), rng.range(0.2, 0.45), rng.range(0.01, 0.025));
    mix_into(out, drop, samples_for(rng.range(0.12, 0.7)), rng.range(0.08, 0.2), false);
  }
  return finish(out, 0.12);
}

// The hook pulled out of the water: a rising swoosh that breaks off, then water dripping back.
Buffer make_pullout_splash() {
  Rng rng(0x9011);
  Svf water(600.0, 1.0);
  Phase gulp;
  Buffer out = render(0.75, [&](double t) {
    water.set(t < 0.14 ? 500.0 * std::pow(6.0, t / 0.14) : 3000.0 * std::exp(-(t - 0.14) / 0.25) + 400.0, 1.0);
    const double envelope = t < 0.14 ? std::pow(t / 0.14, 2.0) : exp_decay(t - 0.14, 0.1);
    const double low = std::sin(gulp.advance(130.0 + 60.0 * std::min(t / 0.14, 1.0))) * hann(t, 0.22);
    return 0.9 * water.process(rng.bipolar()).band * envelope + 0.35 * low;
  });
  for (int i = 0; i < 14; ++i) {
    const Buffer drop = bubble(rng.range(900.0, 2400.0), rng.range(0.25, 0.5), rng.range(0.008, 0.02));
    mix_into(out, drop, samples_for(rng.range(0.12, 0.65)), rng.range(0.08, 0.22), false);
  }
  return finish(out, 0.1);
}

// A reel's ratchet: evenly spaced pawl clicks over a faint whirr; a whole number of clicks per loop so it can
// repeat for as long as the hook sinks.
Buffer make_reel_in() {
  Rng rng(0x4EE1);
  const double length = 1.0;
  const int clicks = 22;
  Buffer out(samples_for(length));
  for (double& x : out) x = rng.bipolar();
  Svf whirr(650.0, 1.2);
  process_circular(out, [&](double x) { return 0.06 * whirr.process(x).band; });
  for (int i = 0; i < clicks; ++i) {
    const Buffer click = ratchet_click(rng, 3300.0, 950.0);
    mix_into(out, click, out.size() * (2 * i + 1) / (2 * clicks), i % 2 == 0 ? 1.0 : 0.8, true);
  }
  remove_dc(out);
  return out;
}

// The line winding back fast: clicks speeding up under a whizz, ending in a small clack as the hook docks.
Buffer make_retract() {
  Rng rng(0x4E74);
  Svf whizz(900.0, 1.5);
  const double length = 0.6;
  Buffer out = render(length, [&](double t) {
    whizz.set(900.0 + 1800.0 * t / length, 1.5);
    return 0.35 * whizz.process(rng.bipolar()).band * hann(t, length);
  });
  double t = 0.0;
  while (t < length - 0.08) {
    mix_into(out, ratchet_click(rng, 3600.0, 1100.0), samples_for(t), 0.7, false);
    t += 0.05 - 0.035 * t / length;  // from 20 to ~70 clicks a second
  }
  mix_into(out, ratchet_click(rng, 2200.0, 600.0), samples_for(length - 0.06), 1.3, false);
  return finish(out, 0.03);
}

}  // namespace sfx
