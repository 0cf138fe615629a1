#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace tw {

/// The outside services one world talks to (the preferences store, analytics, the ad networks, the clock...),
/// keyed by the interface type they are provided under. The app's composition root fills it for the real game and
/// the test fixture fills it for tests; game code only reads it. Nothing here is process-wide: two worlds never
/// share a slot, and a world's services go with it.
class ServiceRegistry {
 public:
  /// Provides `service` under the interface T from now on; nullptr removes it.
  template <class T>
  void Provide(std::shared_ptr<T> service) {
    if (service)
      slots_[std::type_index(typeid(T))] = std::move(service);
    else
      slots_.erase(std::type_index(typeid(T)));
  }

  /// The service provided under T, or nullptr when none was. Callers treat nullptr as "the service is absent", as
  /// on a device without it.
  template <class T>
  std::shared_ptr<T> Get() const {
    auto it = slots_.find(std::type_index(typeid(T)));
    if (it == slots_.end()) return nullptr;
    return std::static_pointer_cast<T>(it->second);
  }

  template <class T>
  bool Has() const {
    return slots_.count(std::type_index(typeid(T))) != 0;
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace tw
