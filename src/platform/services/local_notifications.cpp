/*
 * Holds one notification service for the whole process, replaced and read under a single mutex.
 * Until one is installed, readers get a null pointer.
 */
#include "platform/services/local_notifications.hpp"

#include <mutex>

namespace tw {
namespace {

struct Installation {
  std::mutex mutex;
  std::shared_ptr<LocalNotifications> service;
};

// Built on first use, so it is ready even during static initialisation.
Installation& Current() {
  static Installation installation;
  return installation;
}

}  // namespace

void LocalNotifications::Install(std::shared_ptr<LocalNotifications> service) {
  Installation& installation = Current();
  std::lock_guard lock(installation.mutex);
  installation.service = std::move(service);
}

std::shared_ptr<LocalNotifications> LocalNotifications::Installed() {
  Installation& installation = Current();
  std::lock_guard lock(installation.mutex);
  return installation.service;
}

}  // namespace tw
