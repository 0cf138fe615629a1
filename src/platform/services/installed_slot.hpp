#pragma once

#include <memory>
#include <mutex>

namespace tw {

/// The process-wide slot through which the game reaches one outside service until the world's registry holds it.
/// Readers may be on any thread, so the slot is guarded; the old service is released outside the lock, because
/// its destructor may reach the slot again.
template <class T>
class InstalledSlot {
 public:
  static void Install(std::shared_ptr<T> service) {
    std::unique_lock lock(Mutex());
    std::swap(Slot(), service);
    lock.unlock();
  }
  static std::shared_ptr<T> Installed() {
    std::lock_guard lock(Mutex());
    return Slot();
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> service;
    return service;
  }
};

}  // namespace tw
