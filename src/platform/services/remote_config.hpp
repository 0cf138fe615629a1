#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tw {

class World;

/// How a dependency check or a fetch of the remote configuration ended.
enum class RemoteTaskStatus { Completed, Failed, Cancelled };

/// The remote configuration service of the platform: a dependency check, a fetch with a maximum cache age, an
/// activation of what was fetched, and values read as text. Completions always arrive through the world's
/// main-thread queue, after the call that asked for them has returned, and each asked-for completion arrives
/// exactly once.
class RemoteConfigService {
 public:
  using DependencyDone = std::function<void(bool available)>;
  using FetchDone = std::function<void(RemoteTaskStatus)>;

  virtual ~RemoteConfigService() = default;

  virtual void CheckDependencies(World& world, DependencyDone done) = 0;
  /// A cache age of zero always asks the source again.
  virtual void Fetch(World& world, double max_cache_age_seconds, FetchDone done) = 0;
  /// Makes the last fetched values the active ones before it returns.
  virtual void Activate() = 0;
  /// The active value of `key` as text; empty when the key is absent.
  virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace tw
