/*
 * Reads the game's prefs database after a run and condenses it into a SavedState: the progress
 * counts, the money and a list of faults. ReadRows copies the table into memory and closes the
 * database before anything is judged. ReadSavedState then tries each known record with the game's
 * own reader and takes the progress numbers from the same rows. Problems are collected as text
 * instead of stopping the read, so one state can report several. Regressions compares two such
 * states and names what went down.
 */
#include "soak/saved_state.hpp"

#include <sqlite3.h>

#include <charconv>
#include <functional>
#include <optional>

#include "ads/data_ads_mediation_config.hpp"
#include "fishing/fish_health.hpp"
#include "platform/json/json_record.hpp"
#include "platform/prefs/sqlite_prefs.hpp"
#include "services/first_open_day.hpp"
#include "state/data_game.hpp"
#include "state/data_inventory.hpp"

namespace tw::soak {
namespace {

/// Every row of the store: key to its value as text (ints and floats too, as SQLite prints them).
struct Rows {
  std::map<std::string, std::string> values;
  // Holds "ok" for a sound database, otherwise the text of the problems found.
  std::string integrity;
  std::string error;
};

Rows ReadRows(const std::filesystem::path& file) {
  Rows rows;
  sqlite3* db = nullptr;
  // Opened for writing, as the game opens it: a write-ahead log left by the kill is taken in as the next start
  // takes it in.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite can hand back a null handle when it runs out of memory, hence the check. The message
    // is copied before the close, which frees the handle it belongs to, and a handle from a failed
    // open still has to be closed.
    rows.error = file.string() + ": cannot be opened: " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return rows;
  }
  // Runs one statement and hands each row to take. The statement is valid only during that call,
  // so take must copy what it needs. Finalizing is harmless when the prepare failed and left it
  // null.
  const auto each_row = [&](const char* sql, const std::function<void(sqlite3_stmt*)>& take) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      rows.error = file.string() + ": " + sql + ": " + sqlite3_errmsg(db);
    } else {
      while (sqlite3_step(statement) == SQLITE_ROW) take(statement);
    }
    sqlite3_finalize(statement);
  };
  // A NULL column has no text pointer and becomes an empty string.
  const auto text = [](sqlite3_stmt* statement, int column) {
    const unsigned char* value = sqlite3_column_text(statement, column);
    return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
  };
  // The check gives a single row "ok" or a row per problem. Joining the rows means that any
  // problem makes the text differ from "ok".
  each_row("PRAGMA integrity_check", [&](sqlite3_stmt* s) { rows.integrity += text(s, 0); });
  each_row("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) { rows.values[text(s, 0)] = text(s, 1); });
  sqlite3_close(db);
  return rows;
}

// The parsed record is thrown away, as the caller wants just the result of the parse.
template <class T>
JsonResult ReadRecord(std::string_view text) {
  T record;
  return FromJson(text, record);
}

/// The stored records and how the game reads each.
const std::vector<std::pair<std::string, std::function<JsonResult(std::string_view)>>>& RecordReaders() {
  // Built on the first call and kept, so the returned reference stays valid for the life of the
  // program.
  static const std::vector<std::pair<std::string, std::function<JsonResult(std::string_view)>>> readers = {
      {DataGame::kKey,
       [](std::string_view t) {
         DataGame r;
         return ReadDataGame(t, r);
       }},
      {DataInventory::kKey,
       [](std::string_view t) {
         DataInventory r;
         return ReadDataInventory(t, r);
       }},
      {FirstOpenDay::kKey,
       [](std::string_view t) {
         FirstOpenDay r{IsoDateTime{}};
         return ReadFirstOpenDay(t, r);
       }},
      {"data_adsconfig_default", ReadRecord<DataAdsMediationConfig>},
  };
  return readers;
}

// Adds the costs of rows 1 to level and leaves row 0 out. With costs 0, 100 and 250, level 2 gives
// 350 and level 0 gives 0. A level past the end of the ladder counts the rows there are.
template <class Row>
double LevelsPrice(const std::vector<Row>& ladder, int level) {
  double price = 0;
  for (int row = 1; row <= level && row < static_cast<int>(ladder.size()); ++row)
    price += ladder[static_cast<size_t>(row)].cost;
  return price;
}

}  // namespace

SavedState ReadSavedState(const std::filesystem::path& data_dir, const AuthoredData& ladders) {
  SavedState state;
  const std::filesystem::path file = data_dir / SqlitePrefs::kFileName;
  // No file means nothing has been saved yet: the state keeps its initial values and lists no
  // fault.
  if (!std::filesystem::exists(file)) return state;
  const Rows rows = ReadRows(file);
  if (!rows.error.empty()) state.faults.push_back(rows.error);
  // A database that could not be opened has an empty integrity text, so it is listed here as well
  // as under its own error.
  if (rows.integrity != "ok") state.faults.push_back("integrity check: " + rows.integrity);
  for (const auto& [key, value] : rows.values)
    if (key.find("_corrupt") != std::string::npos) state.faults.push_back("backup key " + key + " = " + value);
  for (const auto& [key, read] : RecordReaders()) {
    const auto row = rows.values.find(key);
    // A record that was never written is not a fault.
    if (row == rows.values.end()) continue;
    const JsonResult result = read(row->second);
    if (!result.Ok()) state.faults.push_back(key + " does not parse (" + result.error + "): " + row->second);
  }
  if (const auto caught = rows.values.find(std::string(FishHealth::kCountKey)); caught != rows.values.end()) {
    const std::string& text = caught->second;
    // The number must take up the whole text: 12 passes, while 12x stops early and is reported.
    // Text that is empty or out of range is reported through the error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), state.fish_caught);
    if (error != std::errc() || end != text.data() + text.size())
      state.faults.push_back(std::string(FishHealth::kCountKey) + " is not a count: " + text);
  }
  if (const auto game = rows.values.find(DataGame::kKey); game != rows.values.end()) {
    DataGame record;
    // A record that does not parse was already listed as a fault by the loop above, so here the
    // numbers are simply left alone.
    if (ReadDataGame(game->second, record).Ok()) {
      state.fish_processed = record.Count_fish_scaled();
      state.money = record.Money();
      // Buying a level lowers the money but not the worth. With 500 in hand, a level costing 100
      // leaves 400 plus 100 of owned levels, still 500.
      state.worth = record.Money() + LevelsPrice(ladders.bags, record.BagUpgradeProgress()) +
                    LevelsPrice(ladders.hooks, record.HookUpgradeProgress()) +
                    LevelsPrice(ladders.rods, record.RodUpgradeProgress()) +
                    LevelsPrice(ladders.knives, record.KnifeUpgradeProgress());
    }
  }
  return state;
}

// Equal values pass, since a run may make no progress. Money is compared through worth, because
// spending it on upgrades lowers it without any loss of progress.
std::vector<std::string> Regressions(const SavedState& before, const SavedState& after) {
  std::vector<std::string> found;
  const auto check = [&](const char* what, double was, double is) {
    if (is < was)
      found.push_back(std::string(what) + " went down from " + std::to_string(was) + " to " + std::to_string(is));
  };
  check("fish caught", before.fish_caught, after.fish_caught);
  check("fish processed", before.fish_processed, after.fish_processed);
  check("money plus owned levels", before.worth, after.worth);
  return found;
}

}  // namespace tw::soak
