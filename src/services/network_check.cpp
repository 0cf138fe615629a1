#include "services/network_check.hpp"

#include "platform/services/reachability.hpp"

namespace tw {

bool NetworkCheck::IsConnectedToInternet() {
  return Reachability::Installed()->Status() != NetworkReachability::NotReachable;
}

}  // namespace tw
