#include "platform/json/json_lines_file.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.hpp"

namespace tw {

JsonLinesFile::OpenResult JsonLinesFile::Open(const std::filesystem::path& directory, std::string_view file_name,
                                              std::string owner) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path path = directory / file_name;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return {nullptr, "cannot open " + path.string() + ": " + std::strerror(errno)};
  return {std::unique_ptr<JsonLinesFile>(new JsonLinesFile(path, file, std::move(owner))), {}};
}

JsonLinesFile::~JsonLinesFile() { std::fclose(file_); }

void JsonLinesFile::Append(std::string_view json) {
  std::string line(json);
  line += '\n';
  std::lock_guard lock(mutex_);
  const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
  if (!written && !write_failed_)
    Log::Warning(owner_ + ": cannot write " + path_.string() + "; lines are lost until it can");
  write_failed_ = !written;
}

}  // namespace tw
