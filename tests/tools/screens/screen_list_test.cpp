/*
 * Checks the list of screens and the scripts that reach them. LoadScreenList fills a ScreenList
 * from JSON and returns an empty string on success or a message naming the file and key;
 * ScriptFile then decides, for a size and a script name, whether the tests' folder or the tool's
 * own copies supply the file. Two tests read the real screens.json with the scripts on disk. The
 * other two use a list built by hand and small temporary files to pin down the choice of folder
 * and the error messages.
 */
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
// The first folder holds the tool's copies, the second the tests' scripts. It is built from
// kScreensDir, which must therefore be defined above it. Climbing two levels turns /r/a/b into
// /r/tests/app/scripts; with a trailing slash in the macro the first parent_path() would strip
// just that slash.
const ScriptFolders kFolders{kScreensDir / "scripts",
                             kScreensDir.parent_path().parent_path() / "tests" / "app" / "scripts"};

// Every screen a reviewer expects on the contact page: listed once, reached by a script that the game reads, at
// the phone's size at least.
TEST(ScreenListTest, EveryListedScreenHasAScriptTheGameReadsAtThePhonesSize) {
  ScreenList list;
  ASSERT_EQ(LoadScreenList(kScreensDir / "screens.json", list), "");
  ASSERT_FALSE(list.sizes.empty());
  // The order of the sizes matters: the phone's size has to come first.
  EXPECT_EQ(list.sizes.front(), "540x960");
  for (const Screen& s : list.screens) {
    SCOPED_TRACE(s.name);
    for (const std::string& size : list.sizes) {
      const fs::path script = ScriptFile(list, kFolders, size, s.script);
      // A script may be absent at the other sizes. At 540x960 a missing file goes on to Load and
      // fails the test.
      if (size != "540x960" && !fs::exists(script)) continue;
      std::string error;
      EXPECT_TRUE(tw::ScriptedInput::Load(script, error)) << error;
    }
  }
}

// A test script stands in for the tool's copy: a copy left beside it would go stale unseen.
TEST(ScreenListTest, TheNamedTestScriptsExistAndHaveNoCopyBesideThem) {
  ScreenList list;
  ASSERT_EQ(LoadScreenList(kScreensDir / "screens.json", list), "");
  // With an empty map the loops below would pass without checking anything.
  ASSERT_FALSE(list.test_scripts.Empty());
  for (std::size_t i = 0; i < list.test_scripts.Size(); ++i) {
    const std::string& size = list.test_scripts.KeyAt(i);
    for (const std::string& script : list.test_scripts.ValueAt(i)) {
      SCOPED_TRACE(size + " " + script);
      EXPECT_EQ(ScriptFile(list, kFolders, size, script), kFolders.tests / script);
      EXPECT_TRUE(fs::is_regular_file(kFolders.tests / script));
      // This is the path ScriptFile would give for a script the size does not name, so a file here
      // would exist without being played.
      EXPECT_FALSE(fs::exists(kFolders.copies / size / script));
    }
  }
}

TEST(ScreenListTest, AScriptIsTheTestsOnlyAtTheSizesThatNameIt) {
  ScreenList list;
  list.sizes = {"540x960", "960x540"};
  // Names run.json for the first size only, leaving 960x540 without an entry.
  list.test_scripts.Set("540x960", {"run.json"});
  const ScriptFolders folders{"copies", "tests"};
  struct Case {
    const char* size;
    const char* script;
    fs::path file;
  };
  // A script goes to the tests' folder only when its own size names it. The second row fails on
  // the size and the third on the name, so both fall back to copies/<size>/<script>.
  const Case cases[] = {
      {"540x960", "run.json", fs::path("tests") / "run.json"},
      {"960x540", "run.json", fs::path("copies") / "960x540" / "run.json"},
      {"540x960", "other.json", fs::path("copies") / "540x960" / "other.json"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScriptFile(list, folders, c.size, c.script), c.file) << c.size << c.script;
}

struct BadCase {
  const char* what;
  const char* screen;  // the one screen of the list
  const char* error;
  // Pasted right behind the closing bracket of the screens array, so a value has to begin with a
  // comma to keep the JSON valid.
  const char* more = "";  // more keys of the list
};

TEST(ScreenListTest, ABadEntryIsNamedByFileAndKey) {
  // The process id keeps test processes running side by side from writing the same file.
  const fs::path file = fs::temp_directory_path() / ("tw_screen_list_" + std::to_string(::getpid()) + ".json");
  // Indexes in the messages count from 0: the bad second entry of the test scripts is reported as
  // [1]. In the last row strat.json differs on purpose from the screen's start.json, so no screen
  // plays it.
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
      {"test scripts of an unlisted size", R"({"name": "title", "script": "start.json", "frame": 5})",
       "test_scripts.960x540: names no size", R"(, "test_scripts": {"960x540": ["start.json"]})"},
      {"a test script outside its folder", R"({"name": "title", "script": "start.json", "frame": 5})",
       "test_scripts.540x960[1]: must name a file of the test scripts folder",
       R"(, "test_scripts": {"540x960": ["start.json", "../start.json"]})"},
      {"a test script no screen plays", R"({"name": "title", "script": "start.json", "frame": 5})",
       "test_scripts.540x960[0]: is the script of no screen", R"(, "test_scripts": {"540x960": ["strat.json"]})"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The stream is a temporary that is destroyed at the end of this statement, so the text is
    // flushed and the file closed before LoadScreenList reads it. Opening it again truncates the
    // previous case.
    std::ofstream(file) << R"({"sizes": ["540x960"], "screens": [)" << c.screen << "]" << c.more << "}";
    // A new list for each case keeps entries of an earlier one out of the result.
    ScreenList list;
    const std::string error = LoadScreenList(file, list);
    // rfind with position 0 can match only at the start, so the message has to begin with the
    // file's path.
    EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Holds two faults, a malformed size and a repeated name; the message must name the size.
  std::ofstream(file) << R"({"sizes": ["wide"], "screens": [{"name": "a", "script": "a.json", "frame": 1},
                                                   {"name": "a", "script": "a.json", "frame": 2}]})";
  ScreenList list;
  const std::string error = LoadScreenList(file, list);
  EXPECT_NE(error.find("sizes[0]: must be WIDTHxHEIGHT"), std::string::npos) << error;
  // With a well-formed size the repeated name comes to light, reported at the second entry.
  std::ofstream(file) << R"({"sizes": ["9x9"], "screens": [{"name": "a", "script": "a.json", "frame": 1},
                                                  {"name": "a", "script": "a.json", "frame": 2}]})";
  EXPECT_NE(LoadScreenList(file, list).find("screens[1].name: names a screen listed already"), std::string::npos);
  fs::remove(file);
}

}  // namespace
}  // namespace screens
