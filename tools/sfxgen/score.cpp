/*
 * Turns compact text into timed notes and half-bar chords, and answers two small questions of
 * pitch for the arrangement. Both parsers cut the text at bar lines, then into words at white
 * space, and read note letters through one shared helper, so accidentals mean the same in melodies
 * and charts. Views into the caller's text are passed around while parsing, but the results hold
 * only numbers. Malformed input ends in an exception that carries the section and bar.
 */
#include "score.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace sfx {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  // The test is <= so that text ending in a separator still yields a last, empty part, and empty
  // text yields one empty part. Stray bar lines therefore reach the parsers as empty bars and are
  // rejected there.
  while (from <= text.size()) {
    const std::size_t to = std::min(text.find(separator, from), text.size());
    parts.push_back(text.substr(from, to - from));
    from = to + 1;
  }
  return parts;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::size_t from = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i > from) out.push_back(text.substr(from, i - from));
  }
  return out;
}

[[noreturn]] void fail(std::string_view section, int bar, std::string_view what) {
  throw std::invalid_argument("music section '" + std::string(section) + "', bar " + std::to_string(bar) + ": " +
                              std::string(what));
}

// Lies far below -1, the lowest real result ("Cb"), so it can't be mistaken for a pitch.
constexpr int kNoPitch = -100;

// Semitones above the octave's C: "C" -> 0 ... "B" -> 11, with an optional '#' or 'b' (so "Cb" is -1 and "B#"
// is 12, which keeps octave numbers right); `used` receives the characters read.
int semitones_from_c(std::string_view text, std::size_t& used) {
  static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text[0] < 'A' || text[0] > 'G') return kNoPitch;
  int semitones = kNatural[text[0] - 'A'];
  used = 1;
  if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
    semitones += text[1] == '#' ? 1 : -1;
    used = 2;
  }
  return semitones;
}

}  // namespace

Melody parse_melody(std::string_view section, std::string_view text) {
  Melody melody;
  int bar_number = 0;
  int start = 0;
  for (std::string_view bar : split(text, '|')) {
    ++bar_number;
    // Eighths used so far in this bar, rests included; it is both the offset of the next note and
    // the total checked at the end of the bar.
    int filled = 0;
    for (std::string_view word : words(bar)) {
      const std::size_t slash = word.find('/');
      if (slash == std::string_view::npos) fail(section, bar_number, "note without a length: " + std::string(word));
      const std::string length_text(word.substr(slash + 1));
      if (length_text.empty() || length_text.find_first_not_of("0123456789") != std::string::npos) {
        fail(section, bar_number, "bad length in " + std::string(word));
      }
      const int length = std::stoi(length_text);
      const std::string_view pitch = word.substr(0, slash);
      if (pitch != "r") {
        std::size_t used = 0;
        const int semitones = semitones_from_c(pitch, used);
        // The order matters: the size test proves that exactly one character follows the letter
        // and accidental, so reading pitch[used] stays in range.
        if (semitones == kNoPitch || used + 1 != pitch.size() ||
            !std::isdigit(static_cast<unsigned char>(pitch[used]))) {
          fail(section, bar_number, "bad note " + std::string(word));
        }
        const int octave = pitch[used] - '0';
        // Octave 4 starts at MIDI 60, hence the + 1: "F#5" gives 12 * 6 + 6 = 78.
        melody.notes.push_back({start + filled, length, 12 * (octave + 1) + semitones});
      }
      filled += length;
    }
    if (filled != kEighthsPerBar) {
      fail(section, bar_number,
           "holds " + std::to_string(filled) + " eighths instead of " + std::to_string(kEighthsPerBar));
    }
    start += kEighthsPerBar;
  }
  melody.bars = bar_number;
  return melody;
}

std::vector<Chord> parse_chords(std::string_view section, std::string_view text) {
  std::vector<Chord> halves;
  int bar_number = 0;
  for (std::string_view bar : split(text, '|')) {
    ++bar_number;
    const std::vector<std::string_view> names = words(bar);
    if (names.empty() || names.size() > 2) fail(section, bar_number, "needs one or two chords");
    for (std::string_view name : names) {
      std::size_t used = 0;
      const int semitones = semitones_from_c(name, used);
      // Folds the accidentals that leave the octave: "Cb" goes from -1 to 11 and "B#" from 12 to
      // 0.
      const int root = (semitones + 12) % 12;
      const std::string_view quality = name.substr(used);
      if (semitones == kNoPitch || (quality != "" && quality != "m"))
        fail(section, bar_number, "unknown chord " + std::string(name));
      const bool minor = quality == "m";
      Chord chord{root, {root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12}};
      halves.push_back(chord);
      // A lone chord fills both halves, so the result holds two entries per bar and bar b starts
      // at index 2 * b, counting from 0.
      if (names.size() == 1) halves.push_back(chord);
    }
  }
  return halves;
}

int third_below_in_key(int midi) {
  static constexpr bool kInGMajor[12] = {true, false, true, false, true, false, true, true, false, true, false, true};
  int steps = 0;
  int note = midi;
  while (steps < 2) {
    --note;
    if (kInGMajor[note % 12]) ++steps;
  }
  // Two scale steps down make the third: from G (67) the loop passes F# (66) and stops at E (64).
  // A note outside the key has no such third and gets a plain minor third, 3 semitones.
  return kInGMajor[midi % 12] ? note : midi - 3;
}

// Needs a pitch class from 0 to 11, as nothing else ends the search. Pitch class 7 with floor 60
// gives 67.
int note_at_or_above(int pitch_class, int floor) {
  int note = floor;
  while (note % 12 != pitch_class) ++note;
  return note;
}

}  // namespace sfx
