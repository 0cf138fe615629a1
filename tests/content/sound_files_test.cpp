// The generated sounds, checked as the game and its players meet them: every catalogue name present as a mono
// 16-bit 44.1 kHz WAV that SDL accepts, audible, within its length, not clipped, silent at its edges when it is a
// one-shot, and without a click where it loops.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "content/wav_file.hpp"

#ifndef TW_CONTENT_AUDIO_DIR
#error "TW_CONTENT_AUDIO_DIR must name the build tree's generated assets/audio folder"
#endif

namespace content_test {
namespace {

enum class Kind { effect, loop };

struct SoundCase {
  const char* name;
  double min_seconds;
  double max_seconds;
  Kind kind;
};

constexpr SoundCase kSounds[] = {
    {"click", 0.05, 1.5, Kind::effect},          {"collect", 0.05, 1.5, Kind::effect},
    {"collect_money", 0.05, 1.5, Kind::effect},  {"take", 0.05, 1.5, Kind::effect},
    {"smoke", 0.05, 1.5, Kind::effect},          {"break", 0.05, 1.5, Kind::effect},
    {"squid", 0.05, 1.5, Kind::effect},          {"towel", 0.05, 1.5, Kind::loop},
    {"crunch", 0.05, 1.5, Kind::effect},         {"splash", 0.05, 1.5, Kind::effect},
    {"pullout_splash", 0.05, 1.5, Kind::effect}, {"reel_in", 0.05, 1.5, Kind::loop},
    {"retract", 0.05, 1.5, Kind::effect},        {"ambience_above", 15.0, 30.0, Kind::loop},
    {"ambience_under", 15.0, 30.0, Kind::loop},  {"music_main", 60.0, 300.0, Kind::loop},
};

std::vector<SoundCase> of_kind(Kind kind) {
  std::vector<SoundCase> out;
  for (const SoundCase& c : kSounds) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const SoundCase& c, std::ostream* out) { *out << c.name; }

std::string case_name(const ::testing::TestParamInfo<SoundCase>& info) { return info.param.name; }

std::filesystem::path path_of(const SoundCase& c) {
  return std::filesystem::path(TW_CONTENT_AUDIO_DIR) / (std::string(c.name) + ".wav");
}

double to_unit(std::int16_t s) { return s / 32768.0; }

class SoundFile : public ::testing::TestWithParam<SoundCase> {
 protected:
  void SetUp() override {
    wav_ = read_wav(path_of(GetParam()));
    ASSERT_EQ(wav_.error, "") << path_of(GetParam());
    ASSERT_FALSE(wav_.samples.empty()) << path_of(GetParam()) << ": no samples";
  }
  WavFile wav_;
};

TEST_P(SoundFile, IsMonoSixteenBitAtTheGameRateAndAcceptedBySdl) {
  EXPECT_EQ(wav_.channels, 1);
  EXPECT_EQ(wav_.sample_rate, 44100u);
  EXPECT_EQ(wav_.bits, 16);

  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 length = 0;
  ASSERT_NE(SDL_LoadWAV(path_of(GetParam()).string().c_str(), &format, &data, &length), nullptr) << SDL_GetError();
  EXPECT_EQ(length, wav_.samples.size() * 2);
  SDL_FreeWAV(data);
}

TEST_P(SoundFile, LastsWithinItsRange) {
  EXPECT_GE(wav_.seconds(), GetParam().min_seconds);
  EXPECT_LE(wav_.seconds(), GetParam().max_seconds);
}

TEST_P(SoundFile, IsAudibleAndNeverReachesFullScale) {
  double energy = 0.0;
  int clipped = 0;
  for (std::int16_t s : wav_.samples) {
    energy += to_unit(s) * to_unit(s);
    if (s >= 32767 || s <= -32767) ++clipped;
  }
  const double rms = std::sqrt(energy / static_cast<double>(wav_.samples.size()));
  EXPECT_GT(rms, 0.01) << "RMS " << 20.0 * std::log10(rms + 1e-12) << " dBFS is too quiet";
  EXPECT_EQ(clipped, 0) << "samples at full scale";
}

using OneShotFile = SoundFile;
using LoopFile = SoundFile;

// A one-shot that starts or stops away from zero clicks every time it is played.
TEST_P(OneShotFile, StartsAndEndsInSilence) {
  EXPECT_LT(std::abs(to_unit(wav_.samples.front())), 0.01);
  EXPECT_LT(std::abs(to_unit(wav_.samples.back())), 0.01);
}

// Where a loop wraps, the step from its last sample to its first must look like any other step in it, or the
// player hears a click once per cycle.
TEST_P(LoopFile, SeamIsNoLargerThanATypicalStep) {
  std::vector<int> steps;
  steps.reserve(wav_.samples.size());
  for (std::size_t i = 1; i < wav_.samples.size(); ++i) {
    steps.push_back(std::abs(wav_.samples[i] - wav_.samples[i - 1]));
  }
  const std::size_t p99 = steps.size() * 99 / 100;
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(p99), steps.end());
  const int seam = std::abs(wav_.samples.front() - wav_.samples.back());
  EXPECT_LE(seam, steps[p99]) << "seam step " << seam << " against a 99th-percentile step of " << steps[p99];
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SoundFile, ::testing::ValuesIn(kSounds), case_name);
INSTANTIATE_TEST_SUITE_P(Catalogue, OneShotFile, ::testing::ValuesIn(of_kind(Kind::effect)), case_name);
INSTANTIATE_TEST_SUITE_P(Catalogue, LoopFile, ::testing::ValuesIn(of_kind(Kind::loop)), case_name);

}  // namespace
}  // namespace content_test
