#include "platform/prefs/sqlite_prefs.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/log.hpp"

namespace tw {
namespace {

// Leaves a shared statement ready for its next use, whichever way the call returns.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL instead of an empty text.
  const char* data = text.data() != nullptr ? text.data() : "";
  // Static: the text outlives the step, and the bindings are cleared before the call returns.
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// How a float row holds NaN, which has no SQL value of its own.
constexpr const char* kNotANumber = "NaN";

const char* KindName(const PrefValue& value) {
  switch (value.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

}  // namespace

SqlitePrefs::OpenResult SqlitePrefs::Open(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / kFileName;
  const auto failure = [&](std::string_view why) {
    return OpenResult{nullptr, "cannot open preferences store " + file.string() + ": " + std::string(why)};
  };
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) return failure(error.message());

  std::shared_ptr<SqlitePrefs> store(new SqlitePrefs(file));
  const std::string why = store->Setup();
  if (!why.empty()) return failure(why);
  return {std::move(store), {}};
}

std::string SqlitePrefs::Setup() {
  const int opened = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
  sqlite3_extended_result_codes(db_, 1);
  // SQLite quietly falls back to reading a file it may not write; every set would then fail and the player's
  // progress would be lost, so such a store is not opened at all.
  if (sqlite3_db_readonly(db_, "main") == 1) return "the file is read-only";
  // The sqlite3 tool reading a save must not make the game's writes fail.
  sqlite3_busy_timeout(db_, 5000);

  const auto run = [this](const char* sql, std::string* first_column) -> bool {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      if (first_column != nullptr && text != nullptr) *first_column = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
  };

  std::string journal;
  if (!run("PRAGMA journal_mode=WAL", &journal)) return sqlite3_errmsg(db_);
  if (journal != "wal") {
    // Each set is still atomic in a rollback journal; only concurrent reading with the sqlite3 tool suffers.
    Log::Warning("preferences store " + path_.string() + ": WAL is not available here, using journal mode \"" +
                 journal + "\"");
  }
  // In WAL mode only FULL syncs at every commit; NORMAL could lose the last sets on a power cut.
  if (!run("PRAGMA synchronous=FULL", nullptr)) return sqlite3_errmsg(db_);
  if (!run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)", nullptr))
    return sqlite3_errmsg(db_);

  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {"SELECT kind, value FROM prefs WHERE key = ?1", &select_},
      {"INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
       &upsert_},
      {"DELETE FROM prefs WHERE key = ?1", &delete_},
  };
  for (const auto& [sql, statement] : statements) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) != SQLITE_OK)
      return sqlite3_errmsg(db_);
  }
  return {};
}

SqlitePrefs::~SqlitePrefs() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

std::string SqlitePrefs::Describe(std::string_view what, std::string_view key) const {
  return "preferences store " + path_.string() + ": " + std::string(what) + " \"" + std::string(key) +
         "\": " + sqlite3_errmsg(db_);
}

std::optional<PrefValue> SqlitePrefs::Load(std::string_view key) { return Lookup(key).value; }

PrefRead SqlitePrefs::Lookup(std::string_view key) {
  const auto found = [](PrefValue value) { return PrefRead{PrefReadStatus::Found, std::move(value)}; };
  std::lock_guard lock(mutex_);
  StatementUse use(select_);
  const int step = BindText(select_, 1, key) == SQLITE_OK ? sqlite3_step(select_) : SQLITE_ERROR;
  if (step == SQLITE_DONE) return {};
  if (step != SQLITE_ROW) {
    Log::Error(Describe("cannot read", key));
    return {PrefReadStatus::Unreadable, std::nullopt};
  }

  const auto* kind_text = sqlite3_column_text(select_, 0);
  const std::string_view kind = kind_text ? reinterpret_cast<const char*>(kind_text) : "";
  const int type = sqlite3_column_type(select_, 1);
  if (kind == "int" && type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
    if (std::in_range<int>(value)) return found(PrefValue(static_cast<int>(value)));
  } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    const double value = sqlite3_column_double(select_, 1);
    if (std::isinf(value) || std::fabs(value) < 0x1.ffffffp127) return found(PrefValue(static_cast<float>(value)));
  } else if (kind == "float" && type == SQLITE_TEXT &&
             reinterpret_cast<const char*>(sqlite3_column_text(select_, 1)) == std::string_view(kNotANumber)) {
    return found(PrefValue(std::numeric_limits<float>::quiet_NaN()));
  } else if (kind == "string" && type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
    return found(PrefValue(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 1)))));
  }
  // Only a hand-edited file gets here; the game's own writes always match their kind.
  Log::Warning("preferences store " + path_.string() + ": \"" + std::string(key) + "\" holds no valid " +
               std::string(kind) + " value; read as absent");
  return {PrefReadStatus::Unreadable, std::nullopt};
}

bool SqlitePrefs::Store(std::string_view key, const PrefValue& value) {
  std::lock_guard lock(mutex_);
  StatementUse use(upsert_);
  // A value that fails to bind (too long) must not be stored as NULL.
  const int bound_value = std::visit(
      [this](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, int>) {
          return sqlite3_bind_int(upsert_, 3, v);
        } else if constexpr (std::is_same_v<V, float>) {
          // SQLite would keep a NaN as NULL, which is what a damaged row holds; the text marks it as set.
          if (std::isnan(v)) return BindText(upsert_, 3, kNotANumber);
          return sqlite3_bind_double(upsert_, 3, static_cast<double>(v));
        } else {
          return BindText(upsert_, 3, v);
        }
      },
      value);
  const bool bound = BindText(upsert_, 1, key) == SQLITE_OK && BindText(upsert_, 2, KindName(value)) == SQLITE_OK &&
                     bound_value == SQLITE_OK;
  if (!bound || sqlite3_step(upsert_) != SQLITE_DONE) {
    Log::Error(Describe("cannot write", key));
    return false;
  }
  return true;
}

bool SqlitePrefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  StatementUse use(delete_);
  if (BindText(delete_, 1, key) != SQLITE_OK || sqlite3_step(delete_) != SQLITE_DONE) {
    Log::Error(Describe("cannot delete", key));
    return false;
  }
  return true;
}

bool SqlitePrefs::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  Log::Error("preferences store " + path_.string() + ": " + sql + " failed: " + sqlite3_errmsg(db_));
  return false;
}

void SqlitePrefs::BeginWrites() {
  mutex_.lock();
  // Immediate: the write lock is taken now, so the commit cannot fail on another connection's lock. Should it
  // fail anyway, the sets inside still commit one by one.
  if (transaction_depth_++ == 0) transaction_open_ = Execute("BEGIN IMMEDIATE");
}

void SqlitePrefs::EndWrites(bool keep) {
  if (--transaction_depth_ == 0 && transaction_open_) {
    transaction_open_ = false;
    if (!keep || !Execute("COMMIT")) Execute("ROLLBACK");
  }
  mutex_.unlock();
}

}  // namespace tw
