#include "music.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "filters.hpp"
#include "instruments.hpp"
#include "score.hpp"
#include "synth.hpp"

namespace sfx {
namespace {

constexpr std::size_t kEighth = 8820;  // 0.2 s: a lively jig at 100 dotted quarters a minute
constexpr std::size_t kBar = kEighth * kEighthsPerBar;

enum class Lead { flute, concertina };
enum class Comping { strum, arpeggio };

struct Section {
  const char* name;
  const char* melody;
  const char* chords;
  Lead lead;
  bool harmony;  // a second voice a third below the tune
  Comping comping;
  bool kick;
  bool shaker;
  bool bells;  // glockenspiel doubling the strong beats an octave up
  bool pad;
  double level;
};

constexpr const char* kVerseChords = "G | G | C | D | G | Em | Am D | G";
constexpr const char* kChorusChords = "C | G | Am | Em | C | G | Am D | G";

// The tune goes verse, verse, chorus, chorus, a quieter bridge in the relative minor, the verse again in full, and
// a closing phrase that ends on the dominant so the loop falls back into the first verse.
const Section kSong[] = {
    {"verse",
     "G4/2 B4/1 D5/2 B4/1 | D5/2 G5/1 D5/2 B4/1 | C5/2 E5/1 G5/2 E5/1 | F#5/2 E5/1 D5/2 C5/1 |"
     "B4/2 D5/1 G5/2 D5/1 | E5/2 G5/1 B5/2 G5/1 | A5/2 G5/1 F#5/2 E5/1 | G5/3 D5/3",
     kVerseChords, Lead::flute, false, Comping::strum, false, false, false, false, 0.9},
    {"verse 2",
     "G4/1 A4/1 B4/1 D5/2 B4/1 | D5/2 G5/1 B5/2 G5/1 | E5/2 G5/1 C5/2 E5/1 | D5/2 F#5/1 A5/2 F#5/1 |"
     "G5/2 F#5/1 G5/2 D5/1 | E5/2 D5/1 B4/2 G4/1 | A4/2 C5/1 F#5/2 D5/1 | G5/4 r/2",
     kVerseChords, Lead::flute, true, Comping::strum, false, true, false, false, 1.0},
    {"chorus",
     "E5/3 G5/2 E5/1 | D5/3 B4/3 | C5/2 A4/1 C5/2 E5/1 | B4/3 G4/3 |"
     "E5/2 F#5/1 G5/2 E5/1 | D5/2 E5/1 D5/2 B4/1 | C5/2 E5/1 D5/2 C5/1 | B4/4 D5/2",
     kChorusChords, Lead::concertina, false, Comping::strum, true, true, false, false, 1.0},
    {"chorus 2",
     "G5/3 E5/2 C5/1 | D5/2 G5/1 B5/3 | A5/2 G5/1 E5/2 C5/1 | B4/2 E5/1 G5/3 |"
     "E5/2 G5/1 C6/3 | B5/2 A5/1 G5/2 D5/1 | E5/2 C5/1 D5/2 F#5/1 | G5/6",
     kChorusChords, Lead::concertina, true, Comping::strum, true, true, true, false, 1.05},
    {"bridge",
     "B4/3 E5/3 | D5/3 F#5/3 | E5/2 D5/1 C5/3 | B4/2 A4/1 G4/3 |"
     "A4/3 C5/2 E5/1 | E5/2 G5/1 B4/3 | C5/2 E5/1 G5/2 E5/1 | A5/3 F#5/2 D5/1",
     "Em | Bm | C | G | Am | Em | C | D", Lead::flute, false, Comping::arpeggio, false, false, false, true, 0.85},
    {"verse 3",
     "G4/2 B4/1 D5/2 B4/1 | D5/2 G5/1 D5/2 B4/1 | C5/2 E5/1 G5/2 E5/1 | F#5/2 E5/1 D5/2 C5/1 |"
     "B4/2 D5/1 G5/2 D5/1 | E5/2 G5/1 B5/2 G5/1 | A5/2 G5/1 F#5/2 E5/1 | G5/3 D5/3",
     kVerseChords, Lead::flute, true, Comping::strum, true, true, true, false, 1.05},
    {"turnaround",
     "D5/2 B4/1 G4/2 B4/1 | C5/2 E5/1 G5/2 E5/1 | D5/2 G5/1 B4/2 D5/1 | D5/3 A4/3 |"
     "B4/2 E5/1 G5/2 E5/1 | G5/2 E5/1 C5/2 E5/1 | A4/2 C5/1 D5/2 F#5/1 | F#5/2 E5/1 D5/3",
     "G | C | G | D | Em | C | Am D | D", Lead::flute, false, Comping::strum, false, true, false, true, 0.95},
};

double seconds_of(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }

// Places notes on the loop; anything ringing past the end continues at the start.
class Band {
 public:
  explicit Band(std::size_t length) : mix_(length, 0.0), rng_(0x5EA5) {}

  // Players are never exactly on the grid: a few milliseconds either way, and a little variation in force.
  void play(const Buffer& note, std::size_t at, double gain) {
    const double nudge = rng_.range(-0.004, 0.004);
    const auto offset = static_cast<std::int64_t>(at) + static_cast<std::int64_t>(std::llround(nudge * kSampleRate));
    const auto length = static_cast<std::int64_t>(mix_.size());
    mix_into(mix_, note, static_cast<std::size_t>((offset % length + length) % length), gain * rng_.range(0.9, 1.0),
             true);
  }

  Rng& rng() { return rng_; }
  Buffer take() { return std::move(mix_); }

 private:
  Buffer mix_;
  Rng rng_;
};

void play_melody(Band& band, const Section& s, const Melody& melody, std::size_t origin) {
  for (const ScoreNote& n : melody.notes) {
    const std::size_t at = origin + n.start * kEighth;
    const double held = seconds_of(n.length * kEighth) * 0.92;
    const double hz = midi_to_hz(n.midi);
    const double level = 0.5 * s.level;
    if (s.lead == Lead::flute) {
      band.play(flute(hz, held, band.rng()), at, level);
    } else {
      band.play(concertina(hz, held), at, level * 0.55);
    }
    if (s.harmony) {
      const double below = midi_to_hz(third_below_in_key(n.midi));
      // The harmony takes the other voice so the two lines stay apart.
      if (s.lead == Lead::flute) {
        band.play(concertina(below, held), at, level * 0.25);
      } else {
        band.play(flute(below, held, band.rng()), at, level * 0.45);
      }
    }
    if (s.bells && n.start % 3 == 0) band.play(bell(midi_to_hz(n.midi + 12)), at, 0.09 * s.level);
  }
}

// Close voicing of the chord between G3 and F#4, where it sits under the tune without crowding it.
std::vector<int> voicing(const Chord& c) {
  std::vector<int> notes;
  for (int pc : c.tones) notes.push_back(note_at_or_above(pc, 55));
  std::sort(notes.begin(), notes.end());
  return notes;
}

void play_accompaniment(Band& band, const Section& s, const std::vector<Chord>& halves, std::size_t origin) {
  static constexpr double kShakerAccent[kEighthsPerBar] = {1.0, 0.45, 0.6, 0.85, 0.45, 0.6};
  for (std::size_t h = 0; h < halves.size(); ++h) {
    const Chord& chord = halves[h];
    const std::size_t at = origin + h * 3 * kEighth;
    const bool second_half = h % 2 == 1;
    // Oom-pah in 6/8: the bass on each beat (root, then the fifth when the chord stays), chords on the off-eighths.
    int bass_note = note_at_or_above(chord.root, 40);
    if (second_half && halves[h - 1].root == chord.root) {
      bass_note = note_at_or_above(chord.tones[2], 40);
    }
    const double bass_held = seconds_of(kEighth) * (s.comping == Comping::arpeggio ? 2.9 : 2.2);
    band.play(bass(midi_to_hz(bass_note), bass_held), at, 0.55 * s.level);

    const std::vector<int> chord_notes = voicing(chord);
    if (s.comping == Comping::strum) {
      for (int e = 1; e <= 2; ++e) {
        for (std::size_t k = 0; k < chord_notes.size(); ++k) {
          const std::size_t strum = k * samples_for(0.008);
          band.play(pluck(midi_to_hz(chord_notes[k]), seconds_of(kEighth) * 0.8), at + e * kEighth + strum,
                    (e == 1 ? 0.13 : 0.1) * s.level);
        }
      }
    } else {
      // Broken chord, rising on the first beat and falling back on the second.
      const int order[2][3] = {{0, 1, 2}, {2, 1, 0}};
      for (int e = 0; e < 3; ++e) {
        const int note = chord_notes[order[second_half ? 1 : 0][e]];
        band.play(pluck(midi_to_hz(note), seconds_of(kEighth) * 1.6), at + e * kEighth, 0.16 * s.level);
      }
    }

    if (s.pad && !second_half) {
      for (int note : chord_notes) band.play(pad(midi_to_hz(note), seconds_of(6 * kEighth) * 0.95), at, 0.05 * s.level);
    }
    if (s.kick) band.play(kick(), at, (second_half ? 0.3 : 0.4) * s.level);
    if (s.shaker) {
      for (int e = 0; e < 3; ++e) {
        band.play(shaker(band.rng()), at + e * kEighth, 0.07 * kShakerAccent[(second_half ? 3 : 0) + e] * s.level);
      }
    }
  }
}

}  // namespace

Buffer make_music_main() {
  std::size_t bars = 0;
  for (const Section& s : kSong) bars += parse_chords(s.name, s.chords).size() / 2;
  Band band(bars * kBar);

  std::size_t origin = 0;
  for (const Section& s : kSong) {
    const Melody melody = parse_melody(s.name, s.melody);
    const std::vector<Chord> halves = parse_chords(s.name, s.chords);
    if (static_cast<std::size_t>(melody.bars) * 2 != halves.size()) {
      throw std::invalid_argument(std::string("music section '") + s.name + "': the tune has " +
                                  std::to_string(melody.bars) + " bars but the chords " +
                                  std::to_string(halves.size() / 2));
    }
    play_melody(band, s, melody, origin);
    play_accompaniment(band, s, halves, origin);
    origin += halves.size() / 2 * kBar;
  }

  Buffer out = band.take();
  // Master: soften the top, add a small room, and keep the low end clean. All of it runs around the loop, so the
  // reverb tail of the last bar is heard under the first.
  OnePoleLowpass top(9000.0);
  Reverb room(0.55, 0.45);
  OnePoleHighpass rumble(30.0);
  process_circular(out, [&](double x) {
    const double dry = top.process(x);
    return rumble.process(dry + 0.25 * room.process(dry));
  });
  return out;
}

}  // namespace sfx
