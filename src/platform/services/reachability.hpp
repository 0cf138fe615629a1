#pragma once

#include <memory>

#include "platform/core/service_registry.hpp"

namespace tw {

/// How the device reaches the network, if at all.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The platform's answer to "can the device reach the network": asked every frame, so it must be cheap.
class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability Status() const = 0;
};

/// The world's Reachability, or the machine's network interfaces when none was provided.
std::shared_ptr<const Reachability> ReachabilityOf(const ServiceRegistry& services);

}  // namespace tw
