/*
 * Checks how a list of network interfaces becomes a single reachability answer. The classification
 * is tested first as a plain function over hand-made lists, then through an object that calls a
 * supplied source for the list on each status request. The last test reads the real machine, so it
 * asserts little about what it finds there, and then follows a replacement through the service
 * registry.
 */
#include "platform/services/device/interface_reachability.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tw {
namespace {

// An interface that meets every condition for being counted. Tests switch off one flag of a copy,
// so a refused case has exactly one cause.
NetworkInterfaceInfo Up(const char* name) { return {name, true, true, false, true}; }
// Up, running and addressed like the others; apart from the name only the fourth flag differs, so
// that flag alone must exclude it.
NetworkInterfaceInfo Loopback() { return {"lo", true, true, true, true}; }

TEST(ClassifyInterfaces, CarrierOrLocalNetworkCountsAndTheRestDoesNot) {
  NetworkInterfaceInfo down = Up("wlan0");
  down.up = false;
  NetworkInterfaceInfo not_running = Up("eth0");
  not_running.running = false;
  NetworkInterfaceInfo link_local_only = Up("wlan0");
  link_local_only.routable_address = false;
  struct Case {
    const char* label;
    std::vector<NetworkInterfaceInfo> interfaces;
    NetworkReachability expected;
  };
  // The mixed case lists rmnet0 before wlan0, so a classifier that stopped at the first usable
  // interface would answer carrier data and fail.
  const Case cases[] = {
      {"airplane mode: loopback only", {Loopback()}, NetworkReachability::NotReachable},
      {"nothing at all", {}, NetworkReachability::NotReachable},
      {"carrier data only", {Loopback(), Up("rmnet0")}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"another modem's name", {Up("ccmni1")}, NetworkReachability::ReachableViaCarrierDataNetwork},
      {"local network only", {Loopback(), Up("wlan0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"cable", {Up("eth0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"both: the local network wins", {Up("rmnet0"), Up("wlan0")}, NetworkReachability::ReachableViaLocalAreaNetwork},
      {"interface down", {down}, NetworkReachability::NotReachable},
      {"interface not running", {not_running}, NetworkReachability::NotReachable},
      {"only a self-assigned address", {link_local_only}, NetworkReachability::NotReachable},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyInterfaces(c.interfaces), c.expected) << c.label;
}

TEST(InterfaceReachability, AsksItsSourceEveryTime) {
  std::vector<NetworkInterfaceInfo> now = {Up("wlan0")};
  // The lambda reads now by reference, so the assignment below changes what the next Status call
  // sees. An answer kept from the first call would fail the second expectation.
  InterfaceReachability reachability([&] { return now; });
  EXPECT_EQ(reachability.Status(), NetworkReachability::ReachableViaLocalAreaNetwork);
  now = {Loopback()};
  EXPECT_EQ(reachability.Status(), NetworkReachability::NotReachable);
}

TEST(MachineInterfaces, ReadsThisMachineWithLoopbackMarked) {
  // On a host with no interface called lo the loop asserts nothing, so the test does not depend on
  // how the machine is set up.
  for (const NetworkInterfaceInfo& i : MachineInterfaces())
    if (i.name == "lo") {
      EXPECT_TRUE(i.loopback);
    }
  ServiceRegistry services;
  // A registry that was given no reachability still yields one.
  ASSERT_NE(ReachabilityOf(services), nullptr);
  auto fixed = std::make_shared<InterfaceReachability>([] { return std::vector<NetworkInterfaceInfo>{}; });
  services.Provide<Reachability>(fixed);
  EXPECT_EQ(ReachabilityOf(services), fixed);
  // Providing null withdraws the fixed object; the lookup must stop returning it.
  services.Provide<Reachability>(nullptr);
  EXPECT_NE(ReachabilityOf(services), fixed);
}

}  // namespace
}  // namespace tw
