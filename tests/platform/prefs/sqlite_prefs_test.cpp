/*
 * Checks what the SQLite store leaves on disk and how it treats a file that others have changed.
 * Tests open a store in a temporary directory, then either reopen it to see what lasted or reach
 * into the same file through a raw SQLite connection. Damaged rows must fall back to the default
 * with a logged message, while ReadString still reports them as unreadable. A store that cannot be
 * opened gives no object, only an error text.
 */
#include "platform/prefs/sqlite_prefs.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.hpp"
#include "temp_dir.hpp"

namespace tw {
namespace {

std::shared_ptr<SqlitePrefs> OpenOrFail(const std::filesystem::path& dir) {
  SqlitePrefs::OpenResult opened = SqlitePrefs::Open(dir);
  // Only records the failure, as ASSERT needs a void function; callers therefore assert on the
  // pointer before using it.
  EXPECT_TRUE(opened.store) << opened.error;
  EXPECT_TRUE(opened.error.empty());
  return opened.store;
}

// A second connection, as the sqlite3 tool would open the save.
class RawDatabase {
 public:
  // Creates the file if there is none, which the case with a differently shaped table relies on.
  explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  // Each row's columns joined by "|".
  std::vector<std::string> Rows(const char* sql) {
    std::vector<std::string> rows;
    sqlite3_stmt* statement = nullptr;
    // If the SQL does not compile, the statement stays null: the step below then returns no row
    // and finalizing null does nothing, so the result is empty.
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::string row;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = sqlite3_column_text(statement, i);
        // SQL NULL comes back as a null pointer and is written as "NULL"; other values are
        // converted to text by SQLite.
        row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      rows.push_back(row);
    }
    // Needed before the destructor runs, because sqlite3_close refuses to close a connection that
    // still has statements.
    sqlite3_finalize(statement);
    return rows;
  }
  // A failure here leaves only Run; the calling test goes on.
  void Run(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK); }

 private:
  sqlite3* db_ = nullptr;
};

TEST(SqlitePrefs, ValuesSurviveAReopen) {
  test::TempDir dir;
  {
    auto store = OpenOrFail(dir.Path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Path(), dir.Path() / "prefs.sqlite3");
    store->SetInt("Tutorial", 4);
    store->SetFloat("Volume", 0.1f);
    store->SetString("DataGame", R"({"Money":50})");
    store->SetString("gone", "x");
    store->SetInt("replaced", 1);
    store->SetString("replaced", "now text");
    store->DeleteKey("gone");
  }
  auto store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("Tutorial", 0), 4);
  EXPECT_EQ(store->GetFloat("Volume", 0), 0.1f);
  EXPECT_EQ(store->GetString("DataGame", ""), R"({"Money":50})");
  EXPECT_FALSE(store->HasKey("gone"));
  // The default of -1 shows that the int 1 was replaced by the text in the file as well.
  EXPECT_EQ(store->GetInt("replaced", -1), -1);
  EXPECT_EQ(store->GetString("replaced", ""), "now text");
}

// Other tools (and people debugging a save) read the file with plain SQL.
TEST(SqlitePrefs, FileIsAPlainPrefsTableInWalMode) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  store->SetInt("Tutorial", 3);
  store->SetFloat("Volume", 0.5f);
  store->SetString("DataGame", "{}");

  RawDatabase raw(store->Path());
  // The typeof column shows the stored type before the value is turned into text, so an int saved
  // as the text "3" would fail here. 0.5 is exact in binary and prints without extra digits.
  EXPECT_EQ(raw.Rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
            (std::vector<std::string>{"DataGame|string|text|{}", "Tutorial|int|integer|3", "Volume|float|real|0.5"}));
  // WAL mode is recorded in the database file, so this second connection reports it without having
  // set it.
  EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST(SqlitePrefs, HandEditedValuesOfTheWrongTypeReadAsAbsent) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  RawDatabase raw(store->Path());
  raw.Run(
      "INSERT INTO prefs VALUES ('text as int', 'int', 'seven'), ('too big', 'int', 4294967296), "
      "('null float', 'float', NULL), ('unknown kind', 'colour', 1), ('int as float', 'float', 2)");

  LogCapture log;
  Log::SetConsole(false);
  EXPECT_EQ(store->GetInt("text as int", 9), 9);
  // 4294967296 is 2 to the power of 32; cut down to 32 bits it would become 0 and pass for a real
  // value, so the range must be checked first.
  EXPECT_EQ(store->GetInt("too big", 9), 9);
  EXPECT_EQ(store->GetFloat("null float", 9), 9);
  EXPECT_EQ(store->GetInt("unknown kind", 9), 9);
  EXPECT_EQ(store->GetFloat("int as float", 9), 2.0f) << "a whole number in a float row is still that float";
  Log::SetConsole(true);
  EXPECT_TRUE(log.Contains("\"text as int\" holds no valid int value"));
  // The message names the file too, so the damaged save can be found from the log.
  EXPECT_TRUE(log.Contains(store->Path().string()));
}

// A damaged row is not an absent key: whoever would write a fresh value over it must be able to tell.
TEST(SqlitePrefs, ADamagedRowReadsAsUnreadableNotAbsent) {
  test::TempDir dir;
  auto store = OpenOrFail(dir.Path());
  ASSERT_TRUE(store);
  RawDatabase raw(store->Path());
  raw.Run("INSERT INTO prefs VALUES ('DataGame', 'string', 7), ('blob', 'string', x'00ff')");
  LogCapture log;
  Log::SetConsole(false);
  // One row holds an integer and the other a blob, both marked as string; neither may be converted
  // to text and count as found.
  EXPECT_EQ(store->ReadString("DataGame").status, PrefReadStatus::Unreadable);
  EXPECT_EQ(store->ReadString("blob").status, PrefReadStatus::Unreadable);
  EXPECT_EQ(store->ReadString("missing").status, PrefReadStatus::Absent);
  Log::SetConsole(true);
  EXPECT_TRUE(log.Contains("\"DataGame\" holds no valid string value"));
}

// The preparing step is a plain function pointer, so the lambdas given for it cannot capture
// anything and get the directory as their argument.
struct UnopenableCase {
  const char* name;
  // Prepares `dir` so that opening the store in the returned directory fails.
  std::filesystem::path (*prepare)(const std::filesystem::path& dir);
};

TEST(SqlitePrefs, UnopenableStoreGivesAnErrorNamingTheFile) {
  const UnopenableCase cases[] = {
      {"data directory is a file",
       [](const std::filesystem::path& dir) {
         // The temporary stream closes at the end of the statement, so the file is complete before
         // the store is opened.
         std::ofstream(dir / "blocker") << "x";
         return dir / "blocker";
       }},
      {"store file is a directory",
       [](const std::filesystem::path& dir) {
         std::filesystem::create_directory(dir / "prefs.sqlite3");
         return dir;
       }},
      {"store file is not a database",
       [](const std::filesystem::path& dir) {
         // The content matters: SQLite takes an empty file for a new database, while 1024 bytes
         // without its header are rejected.
         std::ofstream(dir / "prefs.sqlite3") << std::string(1024, '#');
         return dir;
       }},
      {"prefs table of another shape",
       [](const std::filesystem::path& dir) {
         // A valid database, but its prefs table lacks the kind and value columns. The temporary
         // connection closes at the end of the statement and holds no lock during the open.
         RawDatabase(dir / "prefs.sqlite3").Run("CREATE TABLE prefs(key TEXT)");
         return dir;
       }},
  };
  for (const UnopenableCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::filesystem::path store_dir = c.prepare(dir.Path());
    const SqlitePrefs::OpenResult opened = SqlitePrefs::Open(store_dir);
    EXPECT_FALSE(opened.store);
    // The path is built from the returned directory, so the first case expects
    // "blocker/prefs.sqlite3" under the temporary one. Only the start of the message is compared,
    // as the cause after the colon differs by case.
    EXPECT_NE(opened.error.find("cannot open preferences store " + (store_dir / "prefs.sqlite3").string() + ": "),
              std::string::npos)
        << opened.error;
  }
}

}  // namespace
}  // namespace tw
