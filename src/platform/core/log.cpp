/*
 * Sends each log line to standard error, an open file and the registered captures, in that order,
 * from one shared state guarded by a mutex. A capture registers itself there on construction and
 * unregisters on destruction. Its entries have a mutex of their own, so they can be read while
 * other threads log.
 */
#include "platform/core/log.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace tw {
namespace {

struct LogState {
  std::mutex mutex;
  bool console = true;
  std::ofstream file;
  std::vector<LogCapture*> captures;
};

// Built on first use, so the constructor of a static object in another file can already log.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

// Holding the lock across all outputs keeps lines whole and in the same order everywhere. The lock
// order is state first, then capture; the mutex is not recursive, so nothing called from here may
// log.
void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.console) {
    std::cerr << '[' << Prefix(level) << "] " << text << '\n';
  }
  if (s.file.is_open()) {
    s.file << '[' << Prefix(level) << "] " << text << '\n';
    // Flushed per line, so that lines already written survive a crash of the process.
    s.file.flush();
  }
  for (LogCapture* c : s.captures) c->Add(level, text);
}

void Log::OpenFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.file.open(path, std::ios::app);
  if (!s.file.is_open()) {
    // Written directly, because Log::Error would lock the mutex already held here.
    std::cerr << "[error] cannot open log file " << path.string() << '\n';
  }
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
}

void Log::SetConsole(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.console = enabled;
}

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogState& s = State();
  // Waits for a Write in progress, so no Add can reach this capture once its entries are
  // destroyed.
  std::lock_guard lock(s.mutex);
  std::erase(s.captures, this);
}

void LogCapture::Add(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

// Returns a copy, since a reference would be read outside the lock.
std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.level == level) out.push_back(e.text);
  return out;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.level == level && e.text == text; }));
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace tw
