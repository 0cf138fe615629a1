#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/prefs/prefs_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace tw {

/// The preferences store of the game: the file "prefs.sqlite3" in the data directory, one row per key in
/// `prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)` with kind "int", "float" or "string", so a save can
/// be read with the sqlite3 tool. Every set is its own transaction, committed in WAL mode with full sync, so it
/// is on disk before the set returns and a kill at any moment loses no completed set. Inside a PrefsTransaction
/// the sets share one SQLite transaction instead, committed when the outermost scope closes.
class SqlitePrefs : public PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  /// Either a store, or an error that names the file and says why it could not be opened.
  struct OpenResult {
    std::shared_ptr<SqlitePrefs> store;
    std::string error;
  };

  /// Opens or creates the store in `directory` (created when missing). Never throws.
  static OpenResult Open(const std::filesystem::path& directory);

  ~SqlitePrefs() override;
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  bool DeleteKey(std::string_view key) override;

 protected:
  std::optional<PrefValue> Load(std::string_view key) override;
  bool Store(std::string_view key, const PrefValue& value) override;
  PrefRead Lookup(std::string_view key) override;
  void BeginWrites() override;
  void EndWrites(bool keep) override;

 private:
  explicit SqlitePrefs(std::filesystem::path path) : path_(std::move(path)) {}
  /// Empty on success, else SQLite's reason.
  std::string Setup();
  std::string Describe(std::string_view what, std::string_view key) const;
  /// Runs one statement without results; false (logged) on failure.
  bool Execute(const char* sql);

  std::filesystem::path path_;
  // One statement set is shared by every caller. Recursive: a transaction holds it from its begin to its end,
  // across the calls made inside it.
  std::recursive_mutex mutex_;
  int transaction_depth_ = 0;
  bool transaction_open_ = false;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace tw
