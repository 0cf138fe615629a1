#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/device/remote_document.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/services/service_tick.hpp"

namespace tw {

/// Our remote configuration service: every fetch reads the whole document again from its source (a file or a URL),
/// and the values of the last good fetch become active on Activate. A fetch ends exactly once: completed with a
/// good document; failed (logged as a warning naming the source) for an unreadable or malformed document, or
/// when the source has not answered within the time limit in real time. The dependency check always finds the
/// service available.
class DocumentRemoteConfig final : public RemoteConfigService,
                                   public ServiceTicker,
                                   public std::enable_shared_from_this<DocumentRemoteConfig> {
 public:
  static constexpr double kDefaultTimeLimitSeconds = 10;

  explicit DocumentRemoteConfig(std::shared_ptr<RemoteDocumentSource> source,
                                double time_limit_seconds = kDefaultTimeLimitSeconds);

  void CheckDependencies(World& world, DependencyDone done) override;
  void Fetch(World& world, double max_cache_age_seconds, FetchDone done) override;
  void Activate() override;
  std::string GetValue(std::string_view key) const override;

  void Tick(World& world) override;

 private:
  struct FetchTask {
    std::mutex mutex;
    std::optional<RemoteDocument> answer;  // already taken in, off the main thread where the source answers there
    FetchDone done;
    double deadline = -1;  // real time; set on the first tick after the request
  };

  void Finish(World& world, const std::shared_ptr<FetchTask>& task, RemoteTaskStatus status);

  std::shared_ptr<RemoteDocumentSource> source_;
  double time_limit_;
  std::vector<std::shared_ptr<FetchTask>> running_;
  std::optional<std::map<std::string, std::string, std::less<>>> fetched_;
  std::map<std::string, std::string, std::less<>> active_;
};

}  // namespace tw
