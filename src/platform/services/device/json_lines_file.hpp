#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tw {

/// A file of the data directory that records are appended to, one JSON line each, flushed line by line so a
/// killed run keeps every line it wrote. Thread-safe.
class JsonLinesFile {
 public:
  /// Either the file, or an error that names it and says why it could not be opened.
  struct OpenResult {
    std::unique_ptr<JsonLinesFile> file;
    std::string error;
  };

  /// Opens `directory`/`file_name` (the directory created when missing) for appending. Never throws.
  static OpenResult Open(const std::filesystem::path& directory, std::string_view file_name);

  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  /// Appends `line` and a line break. False only for the first failed write after a good one, so the caller warns
  /// once for a run of failures: a full disk must not flood the log.
  bool Append(std::string_view line);
  const std::filesystem::path& Path() const { return path_; }

 private:
  JsonLinesFile(std::filesystem::path path, std::FILE* file) : path_(std::move(path)), file_(file) {}

  std::filesystem::path path_;
  std::mutex mutex_;
  std::FILE* file_;
  bool write_failed_ = false;
};

}  // namespace tw
