#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/reachability.hpp"

namespace tw {

/// One network interface of the machine, as far as reachability cares.
struct NetworkInterfaceInfo {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  /// Holds an address that can leave the link: IPv4 other than 169.254.0.0/16, IPv6 other than fe80::/10.
  bool routable_address = false;
};

/// Reads the interfaces of this machine; empty when they cannot be read.
std::vector<NetworkInterfaceInfo> MachineInterfaces();

/// Whether an interface name is a mobile carrier's data link ("rmnet0", "ccmni1", "wwan0", "pdp_ip0", "ppp0").
bool IsCarrierInterface(const std::string& name);

/// A local network wins over carrier data when both are up; loopback and interfaces that are down, not running or
/// without a routable address do not count.
NetworkReachability ClassifyInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces);

/// Reachability from a list of interfaces: the machine's, or a list a test gives.
class InterfaceReachability final : public Reachability {
 public:
  using Source = std::function<std::vector<NetworkInterfaceInfo>()>;
  explicit InterfaceReachability(Source source = MachineInterfaces) : source_(std::move(source)) {}

  NetworkReachability Status() const override { return ClassifyInterfaces(source_()); }

 private:
  Source source_;
};

}  // namespace tw
