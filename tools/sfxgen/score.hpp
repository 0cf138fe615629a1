// The written form of the music: melodies and chord charts in a compact text notation, and the bit of theory the
// arrangement needs (chord tones, a third below in the key).
//
// Melody: notes like "F#5/2" (name, octave, length in eighths) or rests "r/3", bars separated by "|".
// Chords: one or two chord names per bar ("G | Em | Am D"); two names split the bar in halves.
#pragma once

#include <string_view>
#include <vector>

namespace sfx {

constexpr int kEighthsPerBar = 6;  // 6/8: two lilting beats of three

struct ScoreNote {
  int start;   // in eighths from the start of the section
  int length;  // in eighths
  int midi;
};

struct Melody {
  std::vector<ScoreNote> notes;
  int bars = 0;
};

struct Chord {
  int root;                // pitch class, 0 = C
  std::vector<int> tones;  // pitch classes: root, third, fifth
};

// Both throw std::invalid_argument naming the section and bar when the text is malformed or a bar is not full.
Melody parse_melody(std::string_view section, std::string_view text);
// One chord per half bar.
std::vector<Chord> parse_chords(std::string_view section, std::string_view text);

// The diatonic third below `midi` in G major (the tune's key).
int third_below_in_key(int midi);
// The lowest MIDI note of pitch class `pitch_class` at or above `floor`.
int note_at_or_above(int pitch_class, int floor);

}  // namespace sfx
