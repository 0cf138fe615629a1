/*
 * Answers from the reachability status alone: whatever is not NotReachable counts as connected.
 */
#include "services/network_check.hpp"

#include "platform/services/reachability.hpp"

namespace tw {

bool NetworkCheck::IsConnectedToInternet(const ServiceRegistry& services) {
  return ReachabilityOf(services)->Status() != NetworkReachability::NotReachable;
}

}  // namespace tw
