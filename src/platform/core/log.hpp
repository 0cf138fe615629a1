#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

enum class LogLevel { Info, Warning, Error };

/// One line of the game's log, as a capture keeps it.
struct LogEntry {
  LogLevel level;
  std::string text;
};

/// The game's log: info, warning and error lines to standard error, to a file in the data directory, and to any
/// captures that tests install. Thread-safe, so workers may log too.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  /// Appends every line to `path` from now on (the file is created when missing). Fails quietly to stderr only.
  static void OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  /// Standard error output is on by default; tests turn it off to keep their output readable.
  static void SetConsole(bool enabled);
};

/// Records every log line written while it exists. Tests read it to check the game's log texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Texts(LogLevel level) const;
  /// How many lines of this level equal `text` exactly.
  int Count(LogLevel level, std::string_view text) const;
  /// Whether any line of any level contains `fragment`.
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  friend class Log;
  void Add(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;
  std::vector<LogEntry> entries_;
};

}  // namespace tw
