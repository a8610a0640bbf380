#pragma once
// What the benchmarks that talk to a simulated rig share: a generated fleet
// answering on loopback only, and the link settings that reach it.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "core/link_settings.h"
#include "sim/fleet.h"
#include "sim/simulator.h"

namespace tavrik::bench {

struct LoopbackFleet {
  std::unique_ptr<sim::Simulator> simulator;
  LinkSettings link;  // searches from and to 127.0.0.1, from any free port
};

// Starts devices generated devices on an ephemeral loopback port; a fleet
// without a simulator (said on stdout) when it cannot start.
inline LoopbackFleet startLoopbackFleet(std::size_t devices) {
  sim::SimulatorOptions options;
  options.address = "127.0.0.1";
  options.port = 0;
  options.requestLogSize = 0;
  LoopbackFleet fleet;
  fleet.simulator = std::make_unique<sim::Simulator>(sim::Fleet::generated(devices), options);
  std::string error;
  if (!fleet.simulator->start(&error)) {
    std::printf("cannot start the simulator: %s\n", error.c_str());
    fleet.simulator.reset();
    return fleet;
  }
  fleet.link.interfaces = {"127.0.0.1"};
  fleet.link.broadcastAddress = "127.0.0.1";
  fleet.link.devicePort = fleet.simulator->port();
  fleet.link.searchPort = 0;
  return fleet;
}

}  // namespace tavrik::bench
