#pragma once

#include "platform/core/service_registry.hpp"

namespace tw {

/// Whether the device has a network connection, for the no-internet watchdog that asks every frame.
class NetworkCheck {
 public:
  /// True through carrier data or a local network; false when the world's reachability reports the network
  /// unreachable.
  static bool IsConnectedToInternet(const ServiceRegistry& services);
};

}  // namespace tw
