/*
 * Appends analytics events to a file, one JSON object per line, with a mutex so that several
 * threads can write.
 */
#include "platform/services/analytics_json_lines_sink.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.hpp"

namespace tw {

JsonLinesAnalyticsSink::OpenResult JsonLinesAnalyticsSink::Open(const std::filesystem::path& directory) {
  std::error_code error;
  // A failure here is not reported on its own: the open below then fails and gives the message.
  std::filesystem::create_directories(directory, error);
  const std::filesystem::path path = directory / kFileName;
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return {nullptr, "cannot open " + path.string() + ": " + std::strerror(errno)};
  return {std::shared_ptr<JsonLinesAnalyticsSink>(new JsonLinesAnalyticsSink(path, file)), {}};
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() { std::fclose(file_); }

void JsonLinesAnalyticsSink::Write(const AnalyticsEvent& event) {
  const std::string line = AnalyticsEventToJson(event) + "\n";
  std::lock_guard lock(mutex_);
  // Flushed after each event, so lines already written survive a crash of the game.
  const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size() && std::fflush(file_) == 0;
  // Warns once per run of failures; the next successful write arms the warning again.
  if (!written && !write_failed_) {
    write_failed_ = true;
    Log::Warning("analytics: cannot write " + path_.string() + "; events are lost until it can");
  }
  if (written) write_failed_ = false;
}

}  // namespace tw
