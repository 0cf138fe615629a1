#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/device/remote_document.hpp"

namespace tw {

/// A document fetched over http:// or https:// with libcurl, one worker thread per load so the frame never
/// waits on the network. Only those two schemes are followed, redirects included. A transfer longer than the
/// timeout fails; destroying the source cancels running transfers and joins their threads.
class HttpRemoteSource : public RemoteDocumentSource {
 public:
  static constexpr double kDefaultTimeoutSeconds = 10;
  static constexpr std::size_t kMaxDocumentBytes = kMaxRemoteDocumentBytes;

  explicit HttpRemoteSource(std::string url, double timeout_seconds = kDefaultTimeoutSeconds);
  ~HttpRemoteSource() override;
  HttpRemoteSource(const HttpRemoteSource&) = delete;
  HttpRemoteSource& operator=(const HttpRemoteSource&) = delete;

  void Load(std::function<void(RemoteDocumentText)> done) override;
  std::string Describe() const override { return url_; }

 private:
  std::string url_;
  long timeout_ms_;
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  std::mutex mutex_;
  std::vector<Worker> workers_;
};

}  // namespace tw
