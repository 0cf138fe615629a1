/*
 * Fetches a document with libcurl on a worker thread per load and hands the text or an error to
 * the callback on that thread. Curl calls back into the transfer record while it runs, to collect
 * the body and to ask whether to stop. The source and its workers share one cancel flag, and each
 * worker has a finished flag that lets a later load join it without a long wait.
 */
#include "platform/services/device/remote_http_source.hpp"

#include <curl/curl.h>

#include <cmath>
#include <mutex>

namespace tw {
namespace {

struct Transfer {
  std::string body;
  bool too_large = false;
  std::shared_ptr<std::atomic<bool>> cancelled;
};

size_t Append(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never exceeds the limit; a body of exactly the limit is
  // accepted.
  if (transfer->body.size() + bytes > HttpRemoteSource::kMaxDocumentBytes) {
    transfer->too_large = true;
    return 0;  // aborts the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero result makes curl abort the transfer, which is how the destructor's cancel flag
  // reaches a running worker.
  return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

RemoteDocumentText Fetch(const std::string& url, long timeout_ms, const std::shared_ptr<std::atomic<bool>>& cancelled) {
  RemoteDocumentText result;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = url + ": cannot start a transfer";
    return result;
  }
  Transfer transfer;
  transfer.cancelled = cancelled;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for its timeouts, which is required when transfers run on
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout_ms);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout_ms);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Curl calls the progress function only when this is 0; without it cancelling would have no
  // effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);

  // Tested first because the aborted write also makes curl return an error, whose text would hide
  // the real reason.
  if (transfer.too_large) {
    result.error =
        url + ": the document is larger than " + std::to_string(HttpRemoteSource::kMaxDocumentBytes) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = url + ": " + (error[0] ? std::string(error) : std::string(curl_easy_strerror(code)));
  } else if (status < 200 || status >= 300) {
    // Curl reports success for a 404 that arrives whole, so the status needs its own check.
    result.error = url + ": HTTP status " + std::to_string(status);
  } else {
    result.ok = true;
    result.text = std::move(transfer.body);
  }
  return result;
}

}  // namespace

// A timeout that is not finite or not above zero falls back to the default; 2.5 seconds becomes
// 2500 ms.
HttpRemoteSource::HttpRemoteSource(std::string url, double timeout_seconds)
    : url_(std::move(url)),
      timeout_ms_(std::isfinite(timeout_seconds) && timeout_seconds > 0
                      ? static_cast<long>(timeout_seconds * 1000)
                      : static_cast<long>(kDefaultTimeoutSeconds * 1000)) {
  // Process-wide set-up, once, before any worker runs a transfer.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpRemoteSource::~HttpRemoteSource() {
  // Set before joining, so running transfers stop early instead of holding the destructor until
  // they end or time out.
  cancelled_->store(true);
  std::lock_guard lock(mutex_);
  for (Worker& worker : workers_) worker.thread.join();
}

void HttpRemoteSource::Load(std::function<void(RemoteDocumentText)> done) {
  std::lock_guard lock(mutex_);
  // Threads of earlier loads that are over are joined here, so a long run of refetches does not pile them up.
  std::erase_if(workers_, [](Worker& worker) {
    if (!worker.finished->load()) return false;
    worker.thread.join();
    return true;
  });
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // The worker captures copies and shared flags, not the source itself.
  std::thread thread([url = url_, timeout = timeout_ms_, cancelled = cancelled_, finished, done = std::move(done)] {
    done(Fetch(url, timeout, cancelled));
    // Stored after the callback returns, so a join in Load does not wait for a callback still
    // running.
    finished->store(true);
  });
  workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

}  // namespace tw
