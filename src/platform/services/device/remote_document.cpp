#include "platform/services/device/remote_document.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/json/json_read.hpp"
#include "platform/services/device/remote_http_source.hpp"

namespace tw {
namespace {

// Non-blocking open: opening a pipe with no writer would otherwise wait for one. The type is checked on the open
// descriptor, so a file swapped for a pipe after a check by name is still refused.
RemoteDocumentText ReadDocumentFile(const std::string& path, double time_limit_seconds) {
  RemoteDocumentText result;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.error = "cannot open " + path + ": " + std::strerror(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.error = "cannot read " + path + ": not a regular file";
    return result;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(time_limit_seconds);
  std::string text;
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error = "cannot read " + path + ": " + std::strerror(errno);
      break;
    }
    if (got == 0) {
      result.ok = true;
      result.text = std::move(text);
      break;
    }
    // The size is counted as read, not taken from the file's size, which may change while it is read.
    if (text.size() + static_cast<std::size_t>(got) > kMaxRemoteDocumentBytes) {
      result.error = path + ": the document is larger than " + std::to_string(kMaxRemoteDocumentBytes) + " bytes";
      break;
    }
    text.append(chunk, static_cast<std::size_t>(got));
    if (std::chrono::steady_clock::now() > deadline) {
      result.error =
          "cannot read " + path + ": not read within " + std::to_string(static_cast<int>(time_limit_seconds)) + " s";
      break;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

RemoteDocument ParseRemoteDocument(std::string_view text, std::string_view source) {
  RemoteDocument document;
  Json json;
  JsonResult parsed = ParseJsonText(text, json);
  if (parsed.IsNone()) {
    document.error = std::string(source) + ": the document is empty";
    return document;
  }
  if (parsed.Failed()) {
    document.error = std::string(source) + ": " + parsed.error;
    return document;
  }
  if (!json.is_object()) {
    document.error = std::string(source) + ": expected a JSON object of remote keys";
    return document;
  }
  try {
    for (auto it = json.begin(); it != json.end(); ++it) {
      // A null value is an absent key, as in every record we read: the game keeps its own value.
      if (it.value().is_null()) continue;
      document.values[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    }
  } catch (const std::exception& e) {
    document.values.clear();
    document.error = std::string(source) + ": " + e.what();
    return document;
  }
  document.ok = true;
  return document;
}

FileRemoteSource::FileRemoteSource(std::string path, double time_limit_seconds)
    : path_(std::move(path)),
      time_limit_(std::isfinite(time_limit_seconds) && time_limit_seconds > 0 ? time_limit_seconds
                                                                              : kDefaultTimeLimitSeconds) {}

void FileRemoteSource::Load(std::function<void(RemoteDocumentText)> done) {
  done(ReadDocumentFile(path_, time_limit_));
}

std::shared_ptr<RemoteDocumentSource> MakeRemoteSource(const std::string& file_or_url) {
  if (file_or_url.starts_with("http://") || file_or_url.starts_with("https://"))
    return std::make_shared<HttpRemoteSource>(file_or_url);
  return std::make_shared<FileRemoteSource>(file_or_url);
}

}  // namespace tw
