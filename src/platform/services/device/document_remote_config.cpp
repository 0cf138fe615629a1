#include "platform/services/device/document_remote_config.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/world.hpp"

namespace tw {

DocumentRemoteConfig::DocumentRemoteConfig(std::shared_ptr<RemoteDocumentSource> source, double time_limit_seconds)
    : source_(std::move(source)),
      time_limit_(std::isfinite(time_limit_seconds) && time_limit_seconds > 0 ? time_limit_seconds
                                                                              : kDefaultTimeLimitSeconds) {}

void DocumentRemoteConfig::CheckDependencies(World& world, DependencyDone done) {
  world.Queue().Post([done = std::move(done)] {
    if (done) done(true);
  });
}

void DocumentRemoteConfig::Fetch(World& world, double /*max_cache_age_seconds*/, FetchDone done) {
  // Nothing is cached between fetches, so every cache age, zero included, asks the source again.
  ServiceTickSystem::AttachTo(world, shared_from_this());
  auto task = std::make_shared<FetchTask>();
  task->done = std::move(done);
  running_.push_back(task);
  if (!source_) return;  // never answers: the time limit ends it
  source_->Load([task, source = source_->Describe()](RemoteDocumentText answer) {
    // Taken in where the answer arrives, a worker thread for a URL, so that a large document never holds a frame.
    RemoteDocument document =
        answer.ok ? ParseRemoteDocument(answer.text, source) : RemoteDocument{false, {}, std::move(answer.error)};
    std::lock_guard lock(task->mutex);
    if (!task->answer) task->answer = std::move(document);
  });
}

void DocumentRemoteConfig::Activate() {
  // Moved rather than copied, so a large document costs the main thread nothing here; activating again without a
  // new fetch leaves the same values in force.
  if (!fetched_) return;
  active_ = std::move(*fetched_);
  fetched_.reset();
}

std::string DocumentRemoteConfig::GetValue(std::string_view key) const {
  auto it = active_.find(key);
  return it == active_.end() ? std::string() : it->second;
}

void DocumentRemoteConfig::Tick(World& world) {
  const double now = world.GetTime().real_time;
  const std::string source = source_ ? source_->Describe() : std::string("(no source)");
  auto tasks = running_;
  for (const auto& task : tasks) {
    std::optional<RemoteDocument> answer;
    {
      std::lock_guard lock(task->mutex);
      if (task->deadline < 0) task->deadline = now + time_limit_;
      answer.swap(task->answer);
    }
    if (answer) {
      if (!answer->ok) {
        Log::Warning("remote config: fetch failed: " + answer->error);
        Finish(world, task, RemoteTaskStatus::Failed);
        continue;
      }
      fetched_ = std::move(answer->values);
      Finish(world, task, RemoteTaskStatus::Completed);
    } else if (now >= task->deadline) {
      Log::Warning("remote config: fetch failed: " + source + " did not answer within " +
                   std::to_string(static_cast<int>(time_limit_)) + " s");
      Finish(world, task, RemoteTaskStatus::Failed);
    }
  }
}

void DocumentRemoteConfig::Finish(World& world, const std::shared_ptr<FetchTask>& task, RemoteTaskStatus status) {
  std::erase(running_, task);
  world.Queue().Post([done = std::move(task->done), status] {
    if (done) done(status);
  });
}

}  // namespace tw
