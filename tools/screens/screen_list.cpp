/*
 * Loads the list of screens from JSON, checks it, and resolves a script name to a path. The
 * JsonFields specialisations tie JSON keys to struct members for the reader, and LoadScreenList
 * then applies the rules that span several entries or limit a value's form. It carries on after a
 * failed rule and returns the checker's result at the end. ScriptFile consults the loaded
 * test_scripts, so the list has to be read first.
 */
#include "screen_list.hpp"

#include <algorithm>
#include <set>

#include "platform/json/data_checker.hpp"
#include "platform/json/json_data_file.hpp"
#include "platform/json/json_record.hpp"

namespace tw {

template <>
struct JsonFields<screens::Save> {
  static void Describe(JsonRecord<screens::Save>& r) {
    r.Field("strings", &screens::Save::strings).Field("ints", &screens::Save::ints);
  }
};

template <>
struct JsonFields<screens::Screen> {
  using S = screens::Screen;
  static void Describe(JsonRecord<S>& r) {
    r.Field("name", &S::name)
        .Field("script", &S::script)
        .Field("frame", &S::frame)
        .Field("ads", &S::ads)
        .Field("save", &S::save);
  }
};

// The list holds Save and Screen values, so this description builds on the two above it.
template <>
struct JsonFields<screens::ScreenList> {
  static void Describe(JsonRecord<screens::ScreenList>& r) {
    using L = screens::ScreenList;
    r.Field("sizes", &L::sizes)
        .Field("saves", &L::saves)
        .Field("screens", &L::screens)
        .Field("test_scripts", &L::test_scripts);
  }
};

}  // namespace tw

namespace screens {
namespace {

// A script is a path under a folder of scripts: it may not leave it.
bool IsPlainFileName(const std::string& name) {
  // The empty test comes first because front() needs a character. Refusing a leading dot also
  // rules out "." and "..".
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.front() != '.';
}

bool ListsTestScript(const ScreenList& list, const std::string& size, const std::string& script) {
  // A size without an entry yields null, so its scripts come from the copies.
  const std::vector<std::string>* scripts = list.test_scripts.Find(size);
  return scripts && std::find(scripts->begin(), scripts->end(), script) != scripts->end();
}

}  // namespace

std::filesystem::path ScriptFile(const ScreenList& list, const ScriptFolders& folders, const std::string& size,
                                 const std::string& script) {
  // The test folder is flat, while the copies have one folder per size: "a.txt" at "800x600" is
  // either tests/a.txt or copies/800x600/a.txt.
  return ListsTestScript(list, size, script) ? folders.tests / script : folders.copies / size / script;
}

std::string LoadScreenList(const std::filesystem::path& file, ScreenList& list) {
  std::string error = tw::ReadJsonDataFile(file, list);
  // A failed read ends here, before any rule is applied to a list that may be incomplete.
  if (!error.empty()) return error;
  tw::DataChecker check(file.string());
  check.ListNotEmpty("sizes", list.sizes.size());
  check.ListNotEmpty("screens", list.screens.size());
  for (std::size_t i = 0; i < list.sizes.size(); ++i) {
    const std::string& size = list.sizes[i];
    const auto x = size.find('x');
    // Digits around exactly one x: "1280x720" passes, while "x720", "1280x" and "1x2x3" fail.
    // take_screens puts the size unquoted into the game's command line and uses it as a folder
    // name, so other characters must stay out.
    if (x == std::string::npos || x == 0 || x + 1 == size.size() ||
        size.find_first_not_of("0123456789x") != std::string::npos || size.find('x', x + 1) != std::string::npos)
      check.Fail("sizes[" + std::to_string(i) + "]", "must be WIDTHxHEIGHT");
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.screens.size(); ++i) {
    const Screen& s = list.screens[i];
    const std::string key = "screens[" + std::to_string(i) + "]";
    check.NotEmpty(key + ".name", s.name);
    // Two screens with one name would write to the same PNG at each size.
    if (!names.insert(s.name).second) check.Fail(key + ".name", "names a screen listed already");
    // The name becomes a file name: it may not leave the shots' folder.
    if (s.name.find_first_of("/\\") != std::string::npos) check.Fail(key + ".name", "must not hold a slash");
    check.NotEmpty(key + ".script", s.script);
    if (!s.script.empty() && !IsPlainFileName(s.script))
      check.Fail(key + ".script", "must name a file of the scripts folder");
    // Screen starts with frame 0, so an entry left at that default is refused.
    check.AtLeast(key + ".frame", static_cast<double>(s.frame), 1);
    // This value also goes unquoted into the game's command line, so a new mode has to be added
    // here as well.
    if (s.ads != "demo" && s.ads != "scripted-fill" && s.ads != "no-fill")
      check.Fail(key + ".ads", "must be \"demo\", \"scripted-fill\" or \"no-fill\"");
    // Without this check a misspelt save would be looked up as null, which take_screens treats as
    // a first start.
    if (!s.save.empty() && !list.saves.Contains(s.save)) check.Fail(key + ".save", "names no save of \"saves\"");
  }
  for (std::size_t i = 0; i < list.test_scripts.Size(); ++i) {
    const std::string& size = list.test_scripts.KeyAt(i);
    const std::string key = "test_scripts." + size;
    // Scripts are looked up only for the sizes listed, so an entry under another size would have
    // no effect.
    if (std::find(list.sizes.begin(), list.sizes.end(), size) == list.sizes.end())
      check.Fail(key, "names no size of \"sizes\"");
    const std::vector<std::string>& scripts = list.test_scripts.ValueAt(i);
    for (std::size_t j = 0; j < scripts.size(); ++j) {
      const std::string& script = scripts[j];
      const std::string entry = key + "[" + std::to_string(j) + "]";
      if (!IsPlainFileName(script)) check.Fail(entry, "must name a file of the test scripts folder");
      // A test script no screen plays is most likely a misspelt one, and the screen then quietly takes the copy.
      if (std::none_of(list.screens.begin(), list.screens.end(), [&](const Screen& s) { return s.script == script; }))
        check.Fail(entry, "is the script of no screen");
    }
  }
  return check.Error();
}

}  // namespace screens
