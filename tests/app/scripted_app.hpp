#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

namespace tw::test {

/// A screenshot of a scripted run: `name`.png in the data directory, taken at `frame`.
struct Shot {
  const char* name;
  int frame;
};

/// The app run headless for `frames` frames on the data directory `dir` (which must exist), fed `script`, with no
/// ads filled; its output goes to out.txt there. The exit status, or -1 when it did not exit.
inline int RunScriptedApp(const std::filesystem::path& dir, const std::filesystem::path& script, int frames,
                          std::span<const Shot> shots) {
  std::string cmd = "'" + std::string(TW_APP_BINARY) + "' --headless --frames " + std::to_string(frames) +
                    " --ads no-fill --data-dir '" + dir.string() + "' --input-script '" + script.string() + "'";
  for (const Shot& shot : shots)
    cmd +=
        " --screenshot '" + (dir / (std::string(shot.name) + ".png")).string() + "@" + std::to_string(shot.frame) + "'";
  cmd += " > '" + (dir / "out.txt").string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tw::test
