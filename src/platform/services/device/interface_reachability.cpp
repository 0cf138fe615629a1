/*
 * Works out how the machine reaches the network from its interface list. The system's entries, one
 * per address, are merged by name into one record each, and the records are then classified as
 * local network, carrier data or unreachable. A reachability service in the registry takes
 * precedence over the shared one that reads the machine.
 */
#include "platform/services/device/interface_reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace tw {
namespace {

bool Routable(const sockaddr* address) {
  if (address == nullptr) return false;
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    const std::uint32_t host = ntohl(v4->sin_addr.s_addr);
    return (host >> 16) != 0xA9FE;  // 169.254.0.0/16: a link-local address the machine gave itself
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    const std::uint8_t* bytes = v6->sin6_addr.s6_addr;
    // The mask keeps the top two bits of the second byte, so fe80 through febf all match.
    return !(bytes[0] == 0xFE && (bytes[1] & 0xC0) == 0x80);  // fe80::/10 sits on every interface that is up
  }
  // Entries of other families carry no IP address, so they never make an interface routable.
  return false;
}

}  // namespace

std::shared_ptr<const Reachability> ReachabilityOf(const ServiceRegistry& services) {
  if (auto service = services.Get<Reachability>()) return service;
  static const auto machine = std::make_shared<const InterfaceReachability>();
  return machine;
}

std::vector<NetworkInterfaceInfo> MachineInterfaces() {
  std::vector<NetworkInterfaceInfo> out;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return out;
  // One entry per address: merge them per interface name.
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_name == nullptr) continue;
    auto it =
        std::find_if(out.begin(), out.end(), [&](const NetworkInterfaceInfo& i) { return i.name == entry->ifa_name; });
    if (it == out.end()) {
      out.push_back(NetworkInterfaceInfo{entry->ifa_name});
      // push_back may reallocate and invalidate the old iterator, so it is taken again.
      it = out.end() - 1;
    }
    it->up = it->up || (entry->ifa_flags & IFF_UP) != 0;
    it->running = it->running || (entry->ifa_flags & IFF_RUNNING) != 0;
    it->loopback = it->loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
    // One routable address is enough: a later link-local entry of the same name cannot clear it.
    it->routable_address = it->routable_address || Routable(entry->ifa_addr);
  }
  freeifaddrs(list);
  return out;
}

bool IsCarrierInterface(const std::string& name) {
  static constexpr std::array<std::string_view, 5> kPrefixes = {"rmnet", "ccmni", "wwan", "pdp_ip", "ppp"};
  return std::any_of(kPrefixes.begin(), kPrefixes.end(),
                     [&](std::string_view prefix) { return std::string_view(name).starts_with(prefix); });
}

NetworkReachability ClassifyInterfaces(const std::vector<NetworkInterfaceInfo>& interfaces) {
  bool carrier = false;
  for (const NetworkInterfaceInfo& i : interfaces) {
    if (i.loopback || !i.up || !i.running || !i.routable_address) continue;
    if (!IsCarrierInterface(i.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Only remembered, because a local network may still follow: rmnet0 then wlan0, both usable,
    // gives the local network.
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

}  // namespace tw
