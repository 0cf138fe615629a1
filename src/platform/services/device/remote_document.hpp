#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/json/json_read.hpp"

namespace tw {

/// Documents are key/value texts of a few kilobytes; anything far larger is not ours, from a file or a server.
inline constexpr std::size_t kMaxRemoteDocumentBytes = kMaxJsonBytes;

/// The raw text of a remote configuration document, or why it could not be had.
struct RemoteDocumentText {
  bool ok = false;
  std::string text;
  std::string error;  // names the file or URL
};

/// The key/value texts of a remote configuration document, or why the document is unusable.
struct RemoteDocument {
  bool ok = false;
  std::map<std::string, std::string, std::less<>> values;
  std::string error;
};

/// Reads a document: one JSON object whose members are the remote keys. A string member is the value as it stands;
/// any other member (a number, a bool, an object such as a whole mediation record) is its compact JSON text.
/// `source` names the file or URL in the error. Never throws.
RemoteDocument ParseRemoteDocument(std::string_view text, std::string_view source);

/// Where a document comes from. Load may answer on any thread, at most once per call; it may also never answer
/// (a server that hangs), which the service bounds with its own time limit.
class RemoteDocumentSource {
 public:
  virtual ~RemoteDocumentSource() = default;
  virtual void Load(std::function<void(RemoteDocumentText)> done) = 0;
  /// The file or URL, for log lines.
  virtual std::string Describe() const = 0;
};

/// A document in a file: the embedded default, or a file given on the command line. Load answers before it
/// returns. Only a regular file of at most kMaxRemoteDocumentBytes is read, and a read that outlasts the time
/// limit fails, so a pipe, a device or a slow disk cannot hold the loading screen.
class FileRemoteSource : public RemoteDocumentSource {
 public:
  static constexpr double kDefaultTimeLimitSeconds = 10;

  explicit FileRemoteSource(std::string path, double time_limit_seconds = kDefaultTimeLimitSeconds);
  void Load(std::function<void(RemoteDocumentText)> done) override;
  std::string Describe() const override { return path_; }

 private:
  std::string path_;
  double time_limit_;
};

/// A file path, or an http:// or https:// URL fetched with HttpRemoteSource.
std::shared_ptr<RemoteDocumentSource> MakeRemoteSource(const std::string& file_or_url);

}  // namespace tw
