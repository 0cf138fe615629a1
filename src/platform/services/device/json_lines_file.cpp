/*
 * Opens a file for appending and writes whole lines to it under a lock, reporting only the start
 * of each run of failures.
 */
#include "platform/services/device/json_lines_file.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tw {

JsonLinesFile::OpenResult JsonLinesFile::Open(const std::filesystem::path& directory, std::string_view file_name) {
  std::error_code error;
  // The error is not examined here: if the directory is unusable, fopen fails and supplies the
  // message.
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path path = directory / file_name;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return {nullptr, "cannot open " + path.string() + ": " + std::strerror(errno)};
  return {std::unique_ptr<JsonLinesFile>(new JsonLinesFile(path, file)), {}};
}

JsonLinesFile::~JsonLinesFile() { std::fclose(file_); }

bool JsonLinesFile::Append(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::lock_guard lock(mutex_);
  const bool written = std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
  // Writes that go good, bad, bad, good, bad return true, false, true, true, false.
  const bool first_failure = !written && !write_failed_;
  write_failed_ = !written;
  return !first_failure;
}

}  // namespace tw
