/*
 * Drives the hub's sound player through its switches, effects, haptic pulses and music fade, and
 * checks what the audio sources report. Start places the player in a given world and steps it
 * once; a test then calls the player's methods and reads its sources or the pulse count. The
 * preference store and the pulse counter belong to the fixture, not to a world, so settings saved
 * in one world are there for the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/game_state_content.hpp"
#include "content/hub_audio_content.hpp"
#include "fishing/audio_manager.hpp"
#include "fishing/haptic_pulse.hpp"
#include "fixtures/world_fixture.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/prefs/memory_prefs.hpp"

namespace tw::test {
namespace {

class CountedPulse : public HapticPulse {
 public:
  void Pulse() override { ++pulses; }
  int pulses = 0;
};

class HubAudioTest : public WorldFixture {
 protected:
  HubAudioTest() { AudioClip::SetAudioRoot(TW_CONTENT_AUDIO_DIR); }

  /// One run: a world with the sound player of the loading scene, started.
  AudioManager& Start(World& w) {
    // The store and the pulse go in before the player is placed, so they are available from its
    // first step.
    w.Services().Provide<PrefsStore>(store);
    w.Services().Provide<HapticPulse>(haptics);
    EXPECT_TRUE(content::PlaceAudioManager(w, content::DefaultAssetsDir()));
    w.Step(1.0 / 60);
    return *AudioManager::Instance();
  }

  std::shared_ptr<MemoryPrefs> store = std::make_shared<MemoryPrefs>();
  std::shared_ptr<CountedPulse> haptics = std::make_shared<CountedPulse>();
};

// Three worlds share one store. The first switches both settings off, the second must start with
// them off and turns sound back on, and the third must start with sound on. The inner block
// destroys the first world before the second starts, as between two real runs.
TEST_F(HubAudioTest, TheSwitchesAreKeptAcrossRuns) {
  {
    World first;
    AudioManager& audio = Start(first);
    EXPECT_TRUE(audio.Is_music_active());
    EXPECT_TRUE(audio.Is_sound_active());
    EXPECT_TRUE(audio.aud_bg->IsPlaying());
    audio.MusicAdjust();
    audio.SoundAdjust();
  }
  AudioManager& audio = Start(world);
  EXPECT_FALSE(audio.Is_music_active());
  EXPECT_FALSE(audio.Is_sound_active());
  // Switched off, the music still plays, at volume 0.
  EXPECT_TRUE(audio.aud_bg->IsPlaying());
  EXPECT_EQ(audio.aud_bg->Volume(), 0);
  audio.SoundAdjust();
  World third;
  EXPECT_TRUE(Start(third).Is_sound_active());
}

// Smoke, take and break give a pulse when sound is on, but with sound off the count must stay 0.
// PlayHaptic does not depend on the sound switch and brings it to 1.
TEST_F(HubAudioTest, WithSoundOffNoEffectPlaysAndOnlyADirectPulseIsFelt) {
  AudioManager& audio = Start(world);
  audio.SoundAdjust();
  audio.PlayClick();
  audio.PlaySmoke();
  audio.PlayTake();
  audio.PlayBreak();
  audio.PlayTowel(true);
  for (auto* source : {audio.aud_click.Get(), audio.aud_smoke.Get(), audio.aud_take.Get(), audio.aud_break.Get(),
                       audio.aud_towel.Get()})
    EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(haptics->pulses, 0);
  audio.PlayHaptic();
  EXPECT_EQ(haptics->pulses, 1);
}

TEST_F(HubAudioTest, EffectsRestartAndTheBreakAndTowelDoNotPileUp) {
  AudioManager& audio = Start(world);
  audio.PlaySmoke();
  audio.PlayTake();
  // Smoke and take give one pulse each. The first break makes it 3, and a second break while the
  // first still plays adds none.
  EXPECT_EQ(haptics->pulses, 2);
  audio.PlayBreak();
  EXPECT_EQ(haptics->pulses, 3);
  audio.PlayBreak();
  EXPECT_EQ(haptics->pulses, 3);
  EXPECT_TRUE(audio.aud_break->IsPlaying());
  audio.PlayTowel(true);
  EXPECT_TRUE(audio.aud_towel->IsPlaying());
  audio.PlayTowel(false);
  EXPECT_FALSE(audio.aud_towel->IsPlaying());
  audio.PlayTowel(true);
  audio.SoundAdjust();
  // With sound off, a request to start the towel must leave it silent, even though it was playing
  // just before the switch.
  audio.PlayTowel(true);
  EXPECT_FALSE(audio.aud_towel->IsPlaying());
}

TEST_F(HubAudioTest, SwitchingMusicOffAndOnAgainFadesUpFromSilenceInRealTime) {
  AudioManager& audio = Start(world);
  audio.MusicAdjust();
  Frames(6);
  audio.MusicAdjust();
  // Stops game time before the fade has run, so the volume can only rise if the fade counts real
  // time.
  world.SetTimeScale(0);
  float last = audio.aud_bg->Volume();
  EXPECT_EQ(last, 0);
  for (int i = 0; i < 32; ++i) {
    Frames(1);
    // The volume may stand still between frames but must not drop, and after 32 frames it must
    // have reached volume_bg.
    EXPECT_GE(audio.aud_bg->Volume(), last);
    last = audio.aud_bg->Volume();
  }
  EXPECT_FLOAT_EQ(last, audio.volume_bg);
}

TEST_F(HubAudioTest, NoMusicClipsLeaveTheMusicSilent) {
  AudioManager& audio = Start(world);
  // Start has already set the music going, so it is stopped first; otherwise the last check would
  // see the old clip playing.
  audio.aud_bg->Stop();
  audio.clip_bg.clear();
  audio.PlayMusicBG();
  EXPECT_FALSE(audio.aud_bg->IsPlaying());
  EXPECT_FALSE(log.Contains("error"));
}

}  // namespace
}  // namespace tw::test
