// The list of screens to photograph (screens.json): which sizes, and for each screen the script that reaches it,
// the frame to take it at, and the start it needs (how the ads answer, what the save holds). A script is the tool's
// own copy for the size, or one of the game's committed test scripts where the list says a test already plays it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/json/ordered_map.hpp"

namespace screens {

/// What the store holds before a run: text and whole-number values by key.
struct Save {
  tw::OrderedMap<std::string> strings;
  tw::OrderedMap<int> ints;
};

struct Screen {
  std::string name;    // the PNG's name
  std::string script;  // a file of scripts/<size>/, or of the test scripts where test_scripts names it for the size
  std::int64_t frame = 0;
  std::string ads = "no-fill";  // the game's --ads
  std::string save;             // a key of the list's saves; empty: a first start
};

struct ScreenList {
  std::vector<std::string> sizes;  // "WxH", the game's --window
  tw::OrderedMap<Save> saves;
  std::vector<Screen> screens;
  /// By size: the scripts taken from the test scripts' folder rather than from scripts/<size>/.
  tw::OrderedMap<std::vector<std::string>> test_scripts;
};

/// Where scripts are found: the tool's folder of copies (a folder per size) and the game's test scripts.
struct ScriptFolders {
  std::filesystem::path copies;
  std::filesystem::path tests;
};

/// Reads and checks the list; the error names the file and the key at fault.
std::string LoadScreenList(const std::filesystem::path& file, ScreenList& list);

/// The file of `script` at `size` (which may not exist: a screen with no script for a size is not taken there).
std::filesystem::path ScriptFile(const ScreenList& list, const ScriptFolders& folders, const std::string& size,
                                 const std::string& script);

}  // namespace screens
