#pragma once

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

namespace tw::test {

/// A screenshot of a scripted run: `name`.png in the data directory, taken at `frame`.
struct Shot {
  const char* name;
  int frame;
};

/// The folder of the committed input scripts.
inline std::filesystem::path ScriptsDir() { return std::filesystem::path(TW_APP_GOLDEN_DIR).parent_path() / "scripts"; }

/// The app run headless for `frames` frames on the data directory `dir`, fed `script`, with the ads of `ads` (no
/// ads filled unless asked) in a window of `window` ("WxH"; the default size when empty); its output goes to out.txt
/// there. The exit status, or -1 when it did not exit.
inline int RunScriptedApp(const std::filesystem::path& dir, const std::filesystem::path& script, int frames,
                          std::span<const Shot> shots, const std::string& ads = "no-fill",
                          const std::string& window = {}) {
  std::string cmd = "'" + std::string(TW_APP_BINARY) + "' --headless --frames " + std::to_string(frames) +
                    " --ads " + ads + " --data-dir '" + dir.string() + "' --input-script '" + script.string() + "'";
  if (!window.empty()) cmd += " --window " + window;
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

/// The colour of one pixel of a screenshot, as 0xRRGGBB.
inline unsigned Pixel(SDL_Surface* s, int x, int y) {
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0);
  const auto* row = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch;
  unsigned value = *reinterpret_cast<const unsigned*>(row + x * 4) & 0xffffffu;
  SDL_FreeSurface(rgb);
  return value;
}

}  // namespace tw::test
