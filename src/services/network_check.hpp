#pragma once

namespace tw {

/// Whether the device has a network connection, for the no-internet watchdog that asks every frame.
class NetworkCheck {
 public:
  /// True through carrier data or a local network; false when the platform reports the network unreachable.
  static bool IsConnectedToInternet();
};

}  // namespace tw
