/*
 * Checks that NetworkCheck reports a connection when a carrier or local network interface is up,
 * reading a made-up interface list through the Reachability service of a fresh registry.
 */
#include "services/network_check.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/services/device/interface_reachability.hpp"

namespace tw {
namespace {

TEST(NetworkCheck, CarrierDataOrALocalNetworkIsAConnection) {
  struct Case {
    const char* label;
    std::vector<NetworkInterfaceInfo> interfaces;
    bool connected;
  };
  const NetworkInterfaceInfo loopback{"lo", true, true, true, true};
  // The loopback stays up in each case, airplane mode included, so an up interface alone must not
  // count as a connection.
  const Case cases[] = {
      {"carrier data only", {loopback, {"rmnet0", true, true, false, true}}, true},
      {"local network only", {loopback, {"wlan0", true, true, false, true}}, true},
      {"airplane mode",
       {loopback, {"wlan0", false, false, false, false}, {"rmnet0", false, false, false, false}},
       false},
  };
  for (const Case& c : cases) {
    ServiceRegistry services;
    services.Provide<Reachability>(std::make_shared<InterfaceReachability>([&] { return c.interfaces; }));
    EXPECT_EQ(NetworkCheck::IsConnectedToInternet(services), c.connected) << c.label;
  }
}

}  // namespace
}  // namespace tw
