// Addressing a rig of 200 simulated nodes on loopback: read every device,
// plan addresses, gateway and names, and write the plan device by device
// through the real transport. Prints the wall time of each step and the
// number of exchanges (datagrams the simulator received); the search is
// left out (it lasts the seconds it is given).
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/loopback_fleet.h"
#include "core/clock.h"
#include "core/socket_layer.h"
#include "core/udp_transport.h"
#include "factory/device_settings_factory.h"
#include "sitefile/address_plan.h"
#include "sitefile/plan_writer.h"

using namespace tavrik;

namespace {

constexpr std::size_t kDevices = 200;
constexpr double kGoalSeconds = 2.0;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  const bench::LoopbackFleet fleet = bench::startLoopbackFleet(kDevices);
  if (!fleet.simulator) return 1;
  sim::Simulator& simulator = *fleet.simulator;
  const LinkSettings& link = fleet.link;
  UdpTransport transport(systemSocketLayer(), steadyClock(), link, link.interfaces);

  const auto start = std::chrono::steady_clock::now();
  std::vector<std::unique_ptr<DeviceSettings>> settings;
  std::vector<site::PlanInput> inputs;
  for (std::size_t i = 0; i < kDevices; ++i) {
    settings.push_back(makeDeviceSettings(simulator.record(i), transport));
    const OperationReport read = settings.back()->read();
    inputs.push_back({settings.back().get(), read.failed() ? read.firstFailure() : ""});
  }
  const double readSeconds = secondsSince(start);
  const std::size_t readExchanges = simulator.requestCount();

  const auto planStart = std::chrono::steady_clock::now();
  site::PlanRules rules;
  rules.address = site::AddressRule{*site::parseAddress("10.30.0.10"), *site::parseAddress("255.255.0.0"),
                                    site::parseAddress("10.30.0.1")};
  rules.namePattern = "truss-{n:03}";
  const site::AddressPlan plan = site::planByRules(inputs, {}, rules);
  const double planSeconds = secondsSince(planStart);

  const auto writeStart = std::chrono::steady_clock::now();
  const site::PlanWriteResult written = site::writePlan(plan, inputs, {});
  const double writeSeconds = secondsSince(writeStart);
  const double total = secondsSince(start);

  std::size_t ok = 0;
  for (const site::DeviceWrite& w : written.devices) ok += w.state == site::WriteState::Written ? 1 : 0;
  std::printf("address %zu simulated nodes on loopback: %zu planned with %zu conflict(s), %zu written, %zu failed\n",
              kDevices, plan.changingDevices(), plan.conflictCount(), ok, written.failures());
  std::printf("read %.3f s (%zu exchanges), plan %.3f s, write %.3f s (%zu exchanges)\n", readSeconds, readExchanges,
              planSeconds, writeSeconds, simulator.requestCount() - readExchanges);
  std::printf("total %.3f s, %zu exchanges (goal < %.1f s) %s\n", total, simulator.requestCount(), kGoalSeconds,
              total < kGoalSeconds ? "OK" : "MISSED");
  return ok == kDevices ? 0 : 1;
}
