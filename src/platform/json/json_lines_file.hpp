#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace tw {

/// A file of JSON lines in the data directory that a run appends to (analytics, attribution). Each line is flushed
/// as it is written, so a killed run keeps every line it wrote. Appending is thread-safe.
class JsonLinesFile {
 public:
  /// Either the file, or an error that names it and says why it could not be opened.
  struct OpenResult {
    std::unique_ptr<JsonLinesFile> file;
    std::string error;
  };

  /// Opens `directory`/`file_name` (the directory is created when missing) for appending. `owner` starts the
  /// warning of a failed write ("analytics"). Never throws.
  static OpenResult Open(const std::filesystem::path& directory, std::string_view file_name, std::string owner);

  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  /// Appends `json` and a line break. A failed write (a full disk) is warned about once, until a write works
  /// again, so it cannot flood the log; the lines it loses are not retried.
  void Append(std::string_view json);

  const std::filesystem::path& Path() const { return path_; }

 private:
  JsonLinesFile(std::filesystem::path path, std::FILE* file, std::string owner)
      : path_(std::move(path)), owner_(std::move(owner)), file_(file) {}

  std::filesystem::path path_;
  std::string owner_;
  std::mutex mutex_;
  std::FILE* file_;
  bool write_failed_ = false;
};

}  // namespace tw
