/*
 * Puts a half-second silent clip on disk, plays it through a source on a node, and moves the
 * world's time on to see when that source counts as playing. The fixture points the clip loader's
 * shared root at a temporary folder before it loads anything, and changes it again before deleting
 * the folder. The tests vary looping, restarts, time scale, the music channel, destruction,
 * disabling and the output device, with run times chosen to fall on either side of the clip's 0.5
 * s.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fixtures/world_fixture.hpp"
#include "platform/audio/audio_backend.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/node.hpp"

namespace tw::test {
namespace {

/// Writes a mono 16-bit WAV of `seconds` of silence at 8 kHz.
void WriteWav(const std::filesystem::path& file, double seconds) {
  const std::uint32_t rate = 8000;
  // The sample count is truncated first and doubled after, so the byte count stays even: 0.5 s
  // gives 4000 samples and 8000 bytes.
  const std::uint32_t data = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own eight leading bytes: 36 bytes of remaining header plus the
  // data, 8036 for the half-second clip.
  u32(36 + data);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data);
  std::vector<char> zeros(data, 0);
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public WorldFixture {
 protected:
  AudioTest() {
    // The process id keeps test processes running at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("tw_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    WriteWav(dir / "half.wav", 0.5);
    AudioClip::SetAudioRoot(dir);
    source = world.CreateNode("Speaker")->AddComponent<AudioSource>(AudioClip::Load("half.wav"));
  }
  ~AudioTest() override {
    // The root is static and outlives the fixture, so it must not go on naming a folder that is
    // about to vanish.
    AudioClip::SetAudioRoot({});
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, TheSilentBackendPlaysAClipForItsLengthThenStops) {
  EXPECT_NEAR(source->clip->length, 0.5f, 1e-4f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  Run(0.45);
  EXPECT_TRUE(source->IsPlaying());
  Run(0.1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoopingPlaysOnUntilStoppedAndReplayRestarts) {
  source->loop = true;
  source->Play();
  Run(2);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  source->loop = false;
  source->Play();
  Run(0.3);
  source->Play();  // a restart: the full length again from now
  // 0.6 s after the first play but 0.3 s after the second: without the restart the clip would have
  // ended at 0.5 s.
  Run(0.3);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TimeScaleZeroDoesNotStopTheClock) {
  source->Play();
  world.SetTimeScale(0);
  Run(0.6);
  EXPECT_FALSE(source->IsPlaying()) << "sound runs on real time";
}

TEST_F(AudioTest, TheMusicChannelHoldsOneTrackAndVolumeAppliesLive) {
  auto* other = world.CreateNode("Radio")->AddComponent<AudioSource>(AudioClip::Load("half.wav"));
  source->music = other->music = true;
  source->loop = other->loop = true;
  source->Play();
  other->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(other->IsPlaying());
  other->SetVolume(1.5f);
  EXPECT_FLOAT_EQ(other->Volume(), 1);
}

TEST_F(AudioTest, ADestroyedSourceStopsAndAMissingClipIsAnErrorAndSilence) {
  auto silent = std::make_unique<SilentAudio>([this] { return world.GetTime().real_time; });
  // The reference is taken before the move empties the pointer; the test needs it to ask about
  // voices directly.
  SilentAudio& backend = *silent;
  AudioSystem::Ensure(world).SetBackend(std::move(silent));
  source->loop = true;
  source->Play();  // the first voice of a fresh backend
  const VoiceId sources_voice = 1;
  // A looping voice that belongs to no source. It must outlive the destroyed node, which shows
  // that the cleanup stops the source's own voice and not the whole backend.
  VoiceId other = backend.Play(*source->clip, 1, true, false);
  ASSERT_TRUE(backend.IsPlaying(sources_voice));
  world.Destroy(&source->GetNode());
  Frames(1);
  EXPECT_FALSE(backend.IsPlaying(sources_voice));
  EXPECT_TRUE(backend.IsPlaying(other));

  auto* lost = world.CreateNode("Lost")->AddComponent<AudioSource>(AudioClip::Load("nothing_here.wav"));
  EXPECT_TRUE(lost->clip->missing);
  EXPECT_TRUE(log.Contains("nothing_here.wav"));
  lost->Play();
  EXPECT_FALSE(lost->IsPlaying());
}

TEST_F(AudioTest, AnInactiveOrDisabledSourceDoesNotStartASound) {
  // Disabling stops a source; one that is already off must not start a loop that nothing would ever stop.
  source->loop = true;
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  EXPECT_FALSE(source->IsPlaying()) << "a refused play does not start later";
  source->GetNode().SetActive(false);
  source->Play();
  source->GetNode().SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixerPlaysOnTheDummyDeviceOrFallsBackWithOneWarning) {
  auto& audio = AudioSystem::Ensure(world);
  bool opened = audio.OpenDevice();
  // Both outcomes pass: where no device opens, playing must still work, at the price of exactly
  // one warning.
  if (!opened) {
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  }
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  audio.SetBackend(AudioSystem::Silent(world));
}

}  // namespace
}  // namespace tw::test
