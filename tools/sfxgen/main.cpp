// sfxgen: synthesises every sound of the game into a folder of WAV files.
//   sfxgen <out_dir>
// The output depends only on this program, so the build runs it again only when the program changes.
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "ambience.hpp"
#include "effects.hpp"
#include "music.hpp"
#include "wav.hpp"

namespace {

struct Recipe {
  const char* name;
  sfx::Buffer (*make)();
};

// Names are the ones the game's sound player looks up: assets/audio/<name>.wav.
constexpr Recipe kRecipes[] = {
    {"click", sfx::make_click},
    {"collect", sfx::make_collect},
    {"collect_money", sfx::make_collect_money},
    {"take", sfx::make_take},
    {"smoke", sfx::make_smoke},
    {"break", sfx::make_break},
    {"squid", sfx::make_squid},
    {"towel", sfx::make_towel},
    {"crunch", sfx::make_crunch},
    {"splash", sfx::make_splash},
    {"pullout_splash", sfx::make_pullout_splash},
    {"reel_in", sfx::make_reel_in},
    {"retract", sfx::make_retract},
    {"ambience_above", sfx::make_ambience_above},
    {"ambience_under", sfx::make_ambience_under},
    {"music_main", sfx::make_music_main},
};

// Every sound peaks at the same level, leaving headroom for the mixer; their balance is the game's volumes.
constexpr double kPeakDb = -3.0;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sfxgen <out_dir>\n";
    return 2;
  }
  const std::filesystem::path out_dir = argv[1];
  std::error_code error;
  std::filesystem::create_directories(out_dir, error);
  if (error) {
    std::cerr << "sfxgen: cannot create " << out_dir.string() << ": " << error.message() << "\n";
    return 1;
  }
  const auto started = std::chrono::steady_clock::now();
  try {
    for (const Recipe& recipe : kRecipes) {
      sfx::Buffer sound = recipe.make();
      sfx::normalize_peak(sound, kPeakDb);
      sfx::write_wav(out_dir / (std::string(recipe.name) + ".wav"), sound);
    }
  } catch (const std::exception& e) {
    std::cerr << "sfxgen: " << e.what() << "\n";
    return 1;
  }
  const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "sfxgen: wrote " << std::size(kRecipes) << " sounds to " << out_dir.string() << " in " << elapsed
            << " s\n";
  return 0;
}
