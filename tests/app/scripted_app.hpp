#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <memory>
#include <string>

#include "platform/prefs/sqlite_prefs.hpp"

namespace tw::test {

/// A screenshot of a scripted run: `name`.png in the data directory, taken at `frame`.
struct Shot {
  const char* name;
  int frame;
};

/// The folder of the committed input scripts.
inline std::filesystem::path ScriptsDir() { return std::filesystem::path(TW_APP_GOLDEN_DIR).parent_path() / "scripts"; }

/// The app run headless for `frames` frames on the data directory `dir`, fed `script`, with the ads of `ads` (no
/// ads filled unless asked) and `extra_args` (more of the app's options); its output goes to out.txt there. The
/// exit status, or -1 when it did not exit.
inline int RunScriptedApp(const std::filesystem::path& dir, const std::filesystem::path& script, int frames,
                          std::span<const Shot> shots, const std::string& ads = "no-fill",
                          const std::string& extra_args = "") {
  std::string cmd = "'" + std::string(TW_APP_BINARY) + "' --headless --frames " + std::to_string(frames) +
                    " --ads " + ads + " --data-dir '" + dir.string() + "' --input-script '" + script.string() + "' " +
                    extra_args;
  for (const Shot& shot : shots)
    cmd +=
        " --screenshot '" + (dir / (std::string(shot.name) + ".png")).string() + "@" + std::to_string(shot.frame) + "'";
  cmd += " > '" + (dir / "out.txt").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The whole text of a file the run wrote; empty when it is not there.
inline std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The run's log file.
inline std::string RunLog(const std::filesystem::path& dir) { return ReadText(dir / "tidewharf.log"); }

/// A screenshot loaded and converted once to 32-bit RGB, the form Pixel reads directly; null when it cannot be read.
inline SDL_Surface* LoadRgb(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  return rgb;
}

/// The colour of one pixel of a screenshot, as 0xRRGGBB. An image of another format is converted for each call:
/// load it with LoadRgb to read many pixels.
inline unsigned Pixel(SDL_Surface* s, int x, int y) {
  const bool direct = s->format->format == SDL_PIXELFORMAT_RGB888;
  SDL_Surface* rgb = direct ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
  const auto* row = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch;
  unsigned value = *reinterpret_cast<const unsigned*>(row + x * 4) & 0xffffffu;
  if (!direct) SDL_FreeSurface(rgb);
  return value;
}

/// The store of a run's data directory, as the game left it; fails the test when it cannot be opened.
inline std::shared_ptr<PrefsStore> OpenStore(const std::filesystem::path& dir) {
  auto opened = SqlitePrefs::Open(dir);
  EXPECT_TRUE(opened.store) << dir << ": " << opened.error;
  return opened.store;
}

}  // namespace tw::test
