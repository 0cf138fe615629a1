// The list of screens to photograph (screens.json): which sizes, and for each screen the script that reaches it,
// the frame to take it at, and the start it needs (how the ads answer, what the save holds).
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
  std::string script;  // a file of scripts/<size>/
  std::int64_t frame = 0;
  std::string ads = "no-fill";  // the game's --ads
  std::string save;             // a key of the list's saves; empty: a first start
};

struct ScreenList {
  std::vector<std::string> sizes;  // "WxH", the game's --window
  tw::OrderedMap<Save> saves;
  std::vector<Screen> screens;
};

/// Reads and checks the list; the error names the file and the key at fault.
std::string LoadScreenList(const std::filesystem::path& file, ScreenList& list);

}  // namespace screens
