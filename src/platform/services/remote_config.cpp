/*
 * Holds one process-wide service behind a mutex, so installing and reading may happen on different
 * threads.
 */
#include "platform/services/remote_config.hpp"

#include <mutex>

namespace tw {
namespace {

std::mutex& InstallMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<RemoteConfigService>& Slot() {
  static std::shared_ptr<RemoteConfigService> service;
  return service;
}

}  // namespace

void RemoteConfigService::Install(std::shared_ptr<RemoteConfigService> service) {
  std::unique_lock lock(InstallMutex());
  std::swap(Slot(), service);
  // The replaced service is released after the unlock, so its destructor may call Installed
  // without deadlocking.
  lock.unlock();
}

std::shared_ptr<RemoteConfigService> RemoteConfigService::Installed() {
  std::lock_guard lock(InstallMutex());
  return Slot();
}

}  // namespace tw
