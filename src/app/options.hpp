#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw::app {

/// One screenshot to take: the file and the frame after which it is written.
struct ScreenshotRequest {
  std::string file;
  std::uint64_t frame = 0;
};

/// The window's size in pixels (or the software image's, headless).
struct WindowSize {
  int width = 0;
  int height = 0;
};

enum class AdsMode { Demo, ScriptedFill, NoFill };

/// The command line of the tidewharf program.
struct Options {
  std::string data_dir;  // empty: the user's data directory
  std::string remote_config;
  std::optional<std::uint64_t> seed;
  AdsMode ads = AdsMode::Demo;
  bool headless = false;
  std::optional<std::uint64_t> frames;
  std::string input_script;
  std::vector<ScreenshotRequest> screenshots;
  bool draw_every_frame = false;  // headless: the pixels of every frame, not only of the photographed ones
  std::optional<WindowSize> window;  // empty: the phone's 540 x 960
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace tw::app
