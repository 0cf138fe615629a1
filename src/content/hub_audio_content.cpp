/*
 * Builds one "AudioManager" node that carries a looping music source and one source per sound
 * effect, then hands handles to them to the AudioManager component on that node. The settings are
 * read first, so a failed load leaves the world without a half-built player.
 */
#include "content/hub_audio_content.hpp"

#include <string>

#include "content/hub_settings.hpp"
#include "fishing/audio_manager.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/node.hpp"
#include "platform/core/world.hpp"

namespace tw::content {

namespace {

// Adds another source to the shared node and returns a handle to it. The clip name comes without
// its extension: "click" loads "click.wav".
Handle<AudioSource> Effect(Node& node, const std::string& clip, bool loop = false) {
  auto* source = node.AddComponent<AudioSource>(AudioClip::Load(clip + ".wav"));
  source->loop = loop;
  return Handle<AudioSource>(source);
}

}  // namespace

bool PlaceAudioManager(World& world, const std::filesystem::path& assets_dir) {
  const std::optional<HubSettings> settings = LoadHubSettingsOrQuit(world, assets_dir, "sound player");
  if (!settings) return false;
  Node* node = world.CreateNode("AudioManager");
  auto* music = node->AddComponent<AudioSource>();
  music->music = true;
  // The source gets no clip or volume here; both go to the manager, through clip_bg and volume_bg.
  music->loop = true;
  auto* audio = node->AddComponent<AudioManager>();
  audio->aud_bg = Handle<AudioSource>(music);
  audio->volume_bg = settings->volume_bg;
  audio->clip_bg = {AudioClip::Load("music_main.wav")};
  audio->aud_click = Effect(*node, "click");
  audio->aud_collect = Effect(*node, "collect");
  audio->aud_collect_money = Effect(*node, "collect_money");
  audio->aud_break = Effect(*node, "break");
  audio->aud_smoke = Effect(*node, "smoke");
  audio->aud_splash = Effect(*node, "splash");
  audio->aud_pullout_splash = Effect(*node, "pullout_splash");
  audio->aud_take = Effect(*node, "take");
  audio->aud_crunch = Effect(*node, "crunch");
  audio->aud_squid = Effect(*node, "squid");
  // The one effect that loops.
  audio->aud_towel = Effect(*node, "towel", true);
  return true;
}

}  // namespace tw::content
