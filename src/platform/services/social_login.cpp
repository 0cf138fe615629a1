/*
 * Keeps the one process-wide login service behind a mutex, so Install and Installed may be called
 * from different threads.
 */
#include "platform/services/social_login.hpp"

#include <mutex>

namespace tw {
namespace {

struct Installation {
  std::mutex mutex;
  std::shared_ptr<SocialLogin> service;
};

Installation& Current() {
  static Installation installation;
  return installation;
}

}  // namespace

void SocialLogin::Install(std::shared_ptr<SocialLogin> service) {
  Installation& installation = Current();
  std::lock_guard lock(installation.mutex);
  installation.service = std::move(service);
}

// Returns its own shared reference, so a service in use outlives a later Install; null before the
// first.
std::shared_ptr<SocialLogin> SocialLogin::Installed() {
  Installation& installation = Current();
  std::lock_guard lock(installation.mutex);
  return installation.service;
}

}  // namespace tw
