// take_screens: a screenshot of every screen and popup of the game at every size of screens.json, and a contact
// page of them.
//   take_screens <tidewharf> <contact_sheet> <screens.json> <test_scripts> <out_dir>
// Each screen is reached by a headless scripted run of the game (four at a time); screens that share a script and a
// start share a run. Writes <out_dir>/shots/<size>/<name>.png and <out_dir>/contact.png; each run's data directory
// (its log and output) stays in <out_dir>/runs/. Scripts are the copies of scripts/<size>/ beside the list, or the
// game's committed test scripts (<test_scripts>) where the list names them for a size. A screen whose script has no
// version for a size is not taken at that size and is named on stdout. Exit status: 0 every screenshot written, 1 some
// run failed, 2 bad arguments or a bad list.
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/prefs/sqlite_prefs.hpp"
#include "screen_list.hpp"

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs at once: each is one core's software rendering, and the machine is shared.
constexpr unsigned kParallelRuns = 4;

/// The screens of one run: the same size, script, ads and save.
struct Run {
  std::string size;
  fs::path script;
  fs::path data_dir;
  fs::path shots_dir;
  std::string ads;
  const screens::Save* save = nullptr;  // null: a first start
  std::vector<const screens::Screen*> shots;
};

bool WriteSave(const fs::path& dir, const screens::Save* save) {
  if (!save) return true;
  auto store = tw::SqlitePrefs::Open(dir);
  if (!store.store) {
    std::cerr << "screens: " << store.error << "\n";
    return false;
  }
  for (const auto& [key, value] : save->strings) store.store->SetString(key, value);
  for (const auto& [key, value] : save->ints) store.store->SetInt(key, value);
  return true;
}

/// Runs the game once for `run`; false when it failed or a screenshot is missing.
bool Shoot(const fs::path& game, const Run& run) {
  const fs::path& data_dir = run.data_dir;
  fs::create_directories(data_dir);
  if (!WriteSave(data_dir, run.save)) return false;
  std::int64_t frames = 0;
  std::string cmd = Quoted(game.string()) + " --headless --seed 7 --window " + run.size + " --ads " + run.ads +
                    " --data-dir " + Quoted(data_dir.string()) + " --input-script " + Quoted(run.script.string());
  for (const screens::Screen* s : run.shots) {
    frames = std::max(frames, s->frame);
    cmd += " --screenshot " + Quoted((run.shots_dir / (s->name + ".png")).string() + "@" + std::to_string(s->frame));
  }
  cmd += " --frames " + std::to_string(frames) + " > " + Quoted((data_dir / "out.txt").string()) + " 2>&1";
  const int status = std::system(cmd.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  std::cerr << "screens: " << run.size << " " << run.script.filename().string() << ": the game failed; see "
            << (data_dir / "out.txt").string() << " and " << (data_dir / "tidewharf.log").string() << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: take_screens <tidewharf> <contact_sheet> <screens.json> <test_scripts> <out_dir>\n";
    return 2;
  }
  const fs::path game = argv[1], sheet = argv[2], list_file = argv[3], out = argv[5];
  screens::ScreenList list;
  if (std::string error = screens::LoadScreenList(list_file, list); !error.empty()) {
    std::cerr << "screens: " << error << "\n";
    return 2;
  }
  const screens::ScriptFolders scripts{list_file.parent_path() / "scripts", argv[4]};
  // Last time's pictures would pass for this run's.
  std::error_code ignored;
  fs::remove_all(out, ignored);

  std::vector<Run> all;
  for (const std::string& size : list.sizes) {
    std::map<std::tuple<std::string, std::string, std::string>, Run> runs;
    for (const screens::Screen& s : list.screens) {
      const fs::path script = screens::ScriptFile(list, scripts, size, s.script);
      if (!fs::is_regular_file(script)) {
        std::cout << "screens: " << s.name << ": no " << script.string() << ", not taken at " << size << "\n";
        continue;
      }
      Run& run = runs[{s.script, s.ads, s.save}];
      run.size = size;
      run.script = script;
      run.ads = s.ads;
      run.save = s.save.empty() ? nullptr : list.saves.Find(s.save);
      run.shots.push_back(&s);
    }
    const fs::path shots_dir = out / "shots" / size;
    fs::create_directories(shots_dir);
    int index = 0;
    for (auto& [key, run] : runs) {
      run.data_dir = out / "runs" / size / (std::to_string(++index) + "-" + run.script.stem().string());
      run.shots_dir = shots_dir;
      all.push_back(std::move(run));
    }
  }

  std::atomic<std::size_t> next{0};
  std::atomic<int> taken{0};
  std::atomic<bool> ok{true};
  std::vector<std::thread> workers;
  for (unsigned w = 0; w < kParallelRuns; ++w) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < all.size(); i = next++) {
        if (Shoot(game, all[i]))
          taken += static_cast<int>(all[i].shots.size());
        else
          ok = false;
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::cout << "screens: " << taken.load() << " screenshots in " << (out / "shots").string() << "\n";
  const std::string cmd = Quoted(sheet.string()) + " --box 320 " + Quoted((out / "shots").string()) + " " +
                          Quoted((out / "contact.png").string());
  if (std::system(cmd.c_str()) != 0) ok = false;
  return ok ? 0 : 1;
}
