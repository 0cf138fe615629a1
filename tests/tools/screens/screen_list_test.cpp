#include "screen_list.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/input/scripted_input.hpp"

namespace screens {
namespace {

namespace fs = std::filesystem;

const fs::path kScreensDir = TW_SCREENS_DIR;

// Every screen a reviewer expects on the contact page: listed once, reached by a script that the game reads, at
// the phone's size at least.
TEST(ScreenListTest, EveryListedScreenHasAScriptTheGameReadsAtThePhonesSize) {
  ScreenList list;
  ASSERT_EQ(LoadScreenList(kScreensDir / "screens.json", list), "");
  ASSERT_FALSE(list.sizes.empty());
  EXPECT_EQ(list.sizes.front(), "540x960");
  for (const Screen& s : list.screens) {
    SCOPED_TRACE(s.name);
    for (const std::string& size : list.sizes) {
      const fs::path script = kScreensDir / "scripts" / size / s.script;
      if (size != "540x960" && !fs::exists(script)) continue;
      std::string error;
      EXPECT_TRUE(tw::ScriptedInput::Load(script, error)) << error;
    }
  }
}

struct BadCase {
  const char* what;
  const char* screen;  // the one screen of the list
  const char* error;
};

TEST(ScreenListTest, ABadEntryIsNamedByFileAndKey) {
  const fs::path file = fs::temp_directory_path() / ("tw_screen_list_" + std::to_string(::getpid()) + ".json");
  const BadCase cases[] = {
      {"a path for a name", R"({"name": "../title", "script": "start.json", "frame": 5})",
       "screens[0].name: must not hold a slash"},
      {"a script outside the folder", R"({"name": "title", "script": "../../x.json", "frame": 5})",
       "screens[0].script: must name a file of the scripts folder"},
      {"a hidden script", R"({"name": "title", "script": ".x.json", "frame": 5})",
       "screens[0].script: must name a file of the scripts folder"},
      {"frame 0", R"({"name": "title", "script": "start.json", "frame": 0})", "screens[0].frame: must be at least 1"},
      {"unknown ads", R"({"name": "title", "script": "start.json", "frame": 5, "ads": "lots"})", "screens[0].ads:"},
      {"unknown save", R"({"name": "title", "script": "start.json", "frame": 5, "save": "rich"})",
       "screens[0].save: names no save"},
      {"no script", R"({"name": "title", "frame": 5})", "screens[0].script: must not be empty"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file) << R"({"sizes": ["540x960"], "screens": [)" << c.screen << "]}";
    ScreenList list;
    const std::string error = LoadScreenList(file, list);
    EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::ofstream(file) << R"({"sizes": ["wide"], "screens": [{"name": "a", "script": "a.json", "frame": 1},
                                                   {"name": "a", "script": "a.json", "frame": 2}]})";
  ScreenList list;
  const std::string error = LoadScreenList(file, list);
  EXPECT_NE(error.find("sizes[0]: must be WIDTHxHEIGHT"), std::string::npos) << error;
  std::ofstream(file) << R"({"sizes": ["9x9"], "screens": [{"name": "a", "script": "a.json", "frame": 1},
                                                  {"name": "a", "script": "a.json", "frame": 2}]})";
  EXPECT_NE(LoadScreenList(file, list).find("screens[1].name: names a screen listed already"), std::string::npos);
  fs::remove(file);
}

}  // namespace
}  // namespace screens
